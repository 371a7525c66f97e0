// The Mushaf page's own script on the real engine, offscreen: a click marks a
// verse, a double-click opens it, the wheel turns the page at its end and
// zooms with Ctrl, and the text is fitted into its frame.
#include <QSignalSpy>

#include "mushaf/mushaf_layout.h"
#include "mushaf/mushaf_page.h"
#include "quran/verse_ordinal.h"
#include "storage/program_folder.h"
#include "support/engine_wait.h"
#include "support/mushaf_fixture.h"
#include "support/ui_test_main.h"
#include "view/qt/web_html_view.h"

using namespace qalamora;
using test::RunJs;

class MushafPageEngineTest : public QObject {
  Q_OBJECT

 private:
  // Whether the page has reported `count` links within ten seconds.
  bool reported(int count) {
    // QTest::qWaitFor keeps processing events and checks `links_` until the count is reached, or
    // gives up after 10000 ms and returns false, so QVERIFY fails instead of the test hanging.
    return QTest::qWaitFor([&] { return links_.size() >= count; }, 10000);
  }

  test::TempFolder dir_;
  // This is built from `dir_.root()`, so it must stay declared after `dir_`, because members are
  // initialised in declaration order.
  ProgramFolder folder_{dir_.root()};
  WebHtmlView view_;
  // Holds the query of each navigation the page attempted, in order. `init` empties it before
  // every test, while the page itself stays loaded across tests.
  QStringList links_;
  // The first two verses of the page.
  QString first_, second_;

 private slots:
  void initTestCase() {
    test::WriteMushafFixture(dir_);
    const MushafLayout layout = test::EvenMushafLayout();
    for (QString* key : {&first_, &second_}) {
      // The ordinal of the first verse on page 42 is used as is for `first_` and plus one for
      // `second_`. It is formatted as surah_verse, the form the page uses in each verse's data-k
      // attribute.
      const SurahVerse v = VerseAtOrdinal(layout.FirstOf(42) + (key == &first_ ? 0 : 1));
      *key = QStringLiteral("%1_%2").arg(v.surah).arg(v.verse);
    }
    dir_.write("/temp/mushaf.htm", BuildMushafPage(folder_, layout, {.pages = {42}}));
    // Every navigation is cancelled so the page stays loaded. Only the field after the first '?'
    // is recorded, e.g. "mark=2_255".
    view_.BeforeNavigate = [this](const std::string& url, bool& cancel) {
      cancel = true;
      links_ << QString::fromStdString(url).section('?', 1);
    };
    view_.resize(600, 900);
    view_.show();
    // The spy is created before ShowFile so that a loadFinished emitted during the load is not
    // missed.
    QSignalSpy loads(&view_, &QWebEngineView::loadFinished);
    view_.ShowFile(dir_.root() + "/temp/mushaf.htm");
    QVERIFY(test::WaitLoaded(loads));
  }

  void init() { links_.clear(); }

  void aClickMarksTheVerseInThePage() {
    RunJs(view_, "document.querySelector(\"a.v[data-k='" + first_ + "']\").click()");
    QVERIFY(reported(1));
    QCOMPARE(links_, QStringList{"mark=" + first_});
    // Exactly one verse carries class m after the click, and the next line checks that it is the
    // clicked one.
    QCOMPARE(RunJs(view_, "document.querySelectorAll('a.v.m').length").toInt(), 1);
    QCOMPARE(RunJs(view_, "document.querySelector('a.v.m').dataset.k").toString(), first_);
  }

  void selectingTextUnmarksTheVerse() {
    RunJs(view_, "document.querySelector(\"a.v[data-k='" + first_ + "']\").click()");
    QVERIFY(reported(1));
    // Selecting text inside .t makes the page send a second report, "mark=" with an empty key.
    RunJs(view_, "getSelection().selectAllChildren(document.querySelector('.t'))");
    QVERIFY(reported(2));
    QCOMPARE(links_, (QStringList{"mark=" + first_, "mark="}));
    QCOMPARE(RunJs(view_, "document.querySelectorAll('a.v.m').length").toInt(), 0);
    // The page is shared by later tests, so the selection is cleared here rather than left for
    // them to inherit.
    RunJs(view_, "getSelection().removeAllRanges()");
  }

  void aDoubleClickOpensTheVerse() {
    // click() does not produce a dblclick, so the event is built and dispatched directly. bubbles
    // lets a listener on an ancestor of the link see it.
    RunJs(view_, "document.querySelector(\"a.v[data-k='" + second_ +
                     "']\").dispatchEvent("
                     "new MouseEvent('dblclick',{bubbles:true}))");
    QVERIFY(reported(1));
    QCOMPARE(links_, QStringList{"open=" + second_});
  }

  void theWheelZoomsWithCtrl() {
    // An upward wheel (negative deltaY) with ctrlKey must report "zoomin". cancelable allows the
    // page's script to call preventDefault on it.
    RunJs(view_,
          "document.body.dispatchEvent(new WheelEvent('wheel',{deltaY:-100,ctrlKey:true,"
          "bubbles:true,cancelable:true}))");
    QVERIFY(reported(1));
    QCOMPARE(links_, QStringList{"zoomin"});
  }

  void theWheelTurnsAFittedPage() {
    // Without Ctrl, a downward wheel reports "next" straight away, which needs a page with no
    // scroll room left, as the next test checks.
    RunJs(view_,
          "document.body.dispatchEvent(new WheelEvent('wheel',{deltaY:100,bubbles:true,"
          "cancelable:true}))");
    QVERIFY(reported(1));
    QCOMPARE(links_, QStringList{"next"});
  }

  void theTextFitsItsFrame() {
    // Every .body element must show all its content without scrolling. The +1 allows a pixel of
    // rounding between scrollHeight and clientHeight.
    QCOMPARE(RunJs(view_,
                   "[...document.querySelectorAll('.body')].every("
                   "b=>b.scrollHeight<=b.clientHeight+1)")
                 .toBool(),
             true);
  }
};

QALAMORA_UI_TEST_MAIN(MushafPageEngineTest)
#include "mushaf_page_engine_test.moc"
