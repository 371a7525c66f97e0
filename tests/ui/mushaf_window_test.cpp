// The Mushaf window on a folder with an even page layout: where it opens, each
// way of moving, the verse commands and the reading records.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "mushaf/mushaf_layout.h"
#include "quran/verse_ordinal.h"
#include "support/mushaf_fixture.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/mushaf/frm_mushaf.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// The same layout the fixture writes, so expected pages and ordinals can be computed here rather
// than hard-coded.
const MushafLayout kLayout = test::EvenMushafLayout();

// The window opened by `command`, worked by `work` while it is open.
void WithMushaf(ReaderWindow& r, QAction* command, const std::function<void(frmMushaf&)>& work) {
  // Queues a step for the driver to run on the opened dialog: it runs `work`, accepts and reports
  // Accepted. The step captures `work` by reference, so it must run inside trigger(), before
  // WithMushaf returns.
  r.driver.steps.push_back([&](QDialog& dialog) {
    auto& mushaf = dynamic_cast<frmMushaf&>(dialog);
    work(mushaf);
    dialog.accept();
    return int(QDialog::Accepted);
  });
  command->trigger();
}

// The page numbers in the page the window last showed.
QString ShownPages(const ReaderWindow& r) {
  // Scans each "id=p" marker and takes the text up to the next '>'. For example, "id=p41>" gives
  // "41", and two facing pages give "41,42".
  const QString html = QString::fromStdString(r.reader.dir.read("/temp/mushaf.htm"));
  QStringList pages;
  for (qsizetype at = html.indexOf("id=p"); at >= 0; at = html.indexOf("id=p", at + 1))
    pages << html.mid(at + 4, html.indexOf('>', at) - at - 4);
  return pages.join(',');
}

int Ordinal(int surah, int verse) { return VerseOrdinal(surah, verse); }

}  // namespace

class MushafWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensOnTheRememberedPageAndRemembersTheLast() {
    ReaderWindow r("1_1", {}, {{Setting::kMushafPage, "42"}});
    test::WriteMushafFixture(r.reader.dir);
    int opened = 0;
    QString shown;
    WithMushaf(r, r.window->mnViewMushaf, [&](frmMushaf& m) {
      opened = m.page();
      shown = ShownPages(r);
      m.NextPage();
    });
    QCOMPARE(opened, 42);
    QCOMPARE(shown, QString("42"));
    // After NextPage the window was on 43, and that last page is what the setting holds once the
    // dialog closes.
    QCOMPARE(r.reader.setting(Setting::kMushafPage), std::string("43"));
    // driver.opened records the class name of each dialog opened, so exactly one Mushaf window was
    // shown.
    QCOMPARE(r.driver.opened, QStringList{"frmMushaf"});
  }

  void opensOnPageOneTheFirstTime() {
    ReaderWindow r("1_1");
    test::WriteMushafFixture(r.reader.dir);
    int opened = 0;
    WithMushaf(r, r.window->mnQuranMushaf, [&](frmMushaf& m) { opened = m.page(); });
    QCOMPARE(opened, 1);
  }

  // No Mushaf fixture is written here, so the data is absent. The refusal names the drive from
  // kCdPath, and no dialog is opened.
  void withoutTheDataTheReaderIsTold() {
    ReaderWindow r("1_1", {{Setting::kCdPath, "D:"}});
    r.window->mnViewMushaf->trigger();
    QCOMPARE(r.prompter.texts(), QStringList{"Input from CD is not available. Please insert the "
                                             "installation cd into your D: drive."});
    QCOMPARE(r.prompter.shown[0].title, QString("Mushaf Not Ready"));
    QVERIFY(r.driver.opened.isEmpty());
  }

  void keysTurnPagesAsInARightToLeftBook_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // Left goes forward, as in a right-to-left book. The last two rows check that turning stops at
    // pages 604 and 1.
    QTest::newRow("Left turns forward") << 42 << int(Qt::Key_Left) << 43;
    QTest::newRow("Right turns back") << 42 << int(Qt::Key_Right) << 41;
    QTest::newRow("Page Down") << 42 << int(Qt::Key_PageDown) << 43;
    QTest::newRow("Page Up") << 42 << int(Qt::Key_PageUp) << 41;
    QTest::newRow("Home") << 42 << int(Qt::Key_Home) << 1;
    QTest::newRow("End") << 42 << int(Qt::Key_End) << 604;
    QTest::newRow("no page after the last") << 604 << int(Qt::Key_Left) << 604;
    QTest::newRow("no page before the first") << 1 << int(Qt::Key_Right) << 1;
  }
  void keysTurnPagesAsInARightToLeftBook() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    ReaderWindow r("1_1", {}, {{Setting::kMushafPage, std::to_string(from)}});
    test::WriteMushafFixture(r.reader.dir);
    int reached = 0;
    WithMushaf(r, r.window->mnViewMushaf, [&](frmMushaf& m) {
      // At this width a single page is shown; the facing-pages test widens to 1400 to get two.
      m.resize(600, 800);  // one page
      m.show();
      m.activateWindow();
      // If the window never becomes active, the key could go elsewhere. Returning leaves `reached`
      // at 0, so the comparison fails rather than passing by chance.
      if (!QTest::qWaitForWindowActive(&m)) return;
      QTest::keyClick(m.wowMushaf, Qt::Key(key));
      reached = m.page();
    });
    QCOMPARE(reached, to);
  }

  // At 1400 wide page 42 shows as the pair 41,42. One NextPage moves a whole pair to 43,44, and
  // two PreviousPage calls move back two pairs to 39,40.
  void facingPagesTurnTwoAtATime() {
    ReaderWindow r("1_1", {}, {{Setting::kMushafPage, "42"}});
    test::WriteMushafFixture(r.reader.dir);
    QStringList seen;
    WithMushaf(r, r.window->mnViewMushaf, [&](frmMushaf& m) {
      m.resize(1400, 800);
      m.show();
      seen << ShownPages(r);
      m.NextPage();
      seen << ShownPages(r);
      m.PreviousPage();
      m.PreviousPage();
      seen << ShownPages(r);
    });
    QCOMPARE(seen, (QStringList{"41,42", "43,44", "39,40"}));
  }

  void theWheelAtAPagesEndAndZoomFromThePage() {
    ReaderWindow r("1_1", {}, {{Setting::kMushafPage, "42"}});
    test::WriteMushafFixture(r.reader.dir);
    QList<int> seen;
    WithMushaf(r, r.window->mnViewMushaf, [&](frmMushaf& m) {
      // The fake view's Click stands in for the page's script, delivering the same "?next",
      // "?previous" and "?zoomin" queries the real page sends.
      auto* view = static_cast<test::FakeHtmlView*>(m.view());
      view->Click(r.reader.dir.root() + "/temp/mushaf.htm?next");
      seen << m.page();
      view->Click(r.reader.dir.root() + "/temp/mushaf.htm?previous");
      view->Click(r.reader.dir.root() + "/temp/mushaf.htm?previous");
      seen << m.page();
      view->Click(r.reader.dir.root() + "/temp/mushaf.htm?zoomin");
      seen << m.zoom();
      m.mnZoomOut->trigger();
      m.mnZoomOut->trigger();
      seen << m.zoom();
      m.mnZoomFit->trigger();
      seen << m.zoom();
    });
    // The expected values are page 43 after next, 41 after two previous, zoom 115 after zoomin, 90
    // after two zoom-outs, and 100 after fit.
    QCOMPARE(seen, (QList<int>{43, 41, 115, 90, 100}));
  }

  void typedPagesSurahsAndVerses_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    // A value of -1 here means no verse is marked after the command.
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("refusal");
    const QString noPage = "There is no page of that number. Please enter a number from 1 to 604.";
    const QString noSurah =
        "There is no surah of that number or name. Please enter a number from 1 to 114 or a name.";
    QTest::newRow("page") << "mnMushafPage"
                          << "300" << 300 << -1 << "";
    // Each refused input leaves the window on page 1 and shows the refusal text once.
    QTest::newRow("page 605") << "mnMushafPage"
                              << "605" << 1 << -1 << noPage;
    QTest::newRow("page 0") << "mnMushafPage"
                            << "0" << 1 << -1 << noPage;
    QTest::newRow("page in words") << "mnMushafPage"
                                   << "ten" << 1 << -1 << noPage;
    QTest::newRow("surah by number") << "mnMushafSurah"
                                     << "3" << kLayout.PageOf(Ordinal(3, 1)) << -1 << "";
    QTest::newRow("surah by name") << "mnMushafSurah"
                                   << "yaasin" << kLayout.PageOf(Ordinal(36, 1)) << -1 << "";
    QTest::newRow("surah 115") << "mnMushafSurah"
                               << "115" << 1 << -1 << noSurah;
    // The verse is typed verse first, then surah: "255:2" is al-Baqarah 255, and "300:2" is
    // refused as beyond that surah.
    QTest::newRow("verse") << "mnMushafVerse"
                           << "255:2" << kLayout.PageOf(Ordinal(2, 255)) << Ordinal(2, 255) << "";
    QTest::newRow("verse out of range")
        << "mnMushafVerse"
        << "300:2" << 1 << -1 << "Sorry, your verse is out of range of Surah al-Baqarah!";
  }
  void typedPagesSurahsAndVerses() {
    QFETCH(QString, command);
    QFETCH(QString, typed);
    QFETCH(int, page);
    QFETCH(int, marked);
    QFETCH(QString, refusal);
    ReaderWindow r("1_1");
    test::WriteMushafFixture(r.reader.dir);
    // The queued answer is what the prompter returns when the command asks for input.
    r.prompter.inputs.push_back(typed);
    int reached = 0, markedThere = 0;
    // The command is looked up by object name from the data row.
    WithMushaf(r, r.window->findChild<QAction*>(command), [&](frmMushaf& m) {
      reached = m.page();
      markedThere = m.marked();
    });
    QCOMPARE(reached, page);
    QCOMPARE(markedThere, marked);
    QCOMPARE(r.prompter.texts(), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
  }

  void locateInMushafFromTheVerseView() {
    ReaderWindow r("2_255");
    test::WriteMushafFixture(r.reader.dir);
    int page = 0, marked = 0;
    QString html;
    WithMushaf(r, r.window->mnLocateMushaf, [&](frmMushaf& m) {
      page = m.page();
      marked = m.marked();
      html = QString::fromStdString(r.reader.dir.read("/temp/mushaf.htm"));
    });
    QCOMPARE(page, kLayout.PageOf(Ordinal(2, 255)));
    QCOMPARE(marked, Ordinal(2, 255));
    // The marked verse is written into the page with both classes v and m.
    QVERIFY(html.contains("<a class='v m' data-k=2_255 "));
  }

  void doubleClickOpensTheVerseInTheVerseView() {
    ReaderWindow r("1_1", {}, {{Setting::kMushafPage, "42"}});
    test::WriteMushafFixture(r.reader.dir);
    bool stillOpen = true;
    // This step does not accept the dialog itself: opening the marked verse must close it, which
    // result() then shows.
    r.driver.steps.push_back([&](QDialog& dialog) {
      auto& m = dynamic_cast<frmMushaf&>(dialog);
      auto* view = static_cast<test::FakeHtmlView*>(m.view());
      view->Click(r.reader.dir.root() + "/temp/mushaf.htm?mark=2_255");
      view->Click(r.reader.dir.root() + "/temp/mushaf.htm?open=2_255");
      stillOpen = dialog.result() != QDialog::Accepted;
      return dialog.result();
    });
    r.window->mnViewMushaf->trigger();
    QVERIFY(!stillOpen);
    // The main window's current verse moved to the verse opened from the Mushaf.
    QCOMPARE(r.key(), std::string("2_255"));
  }

  void keyboardAloneMarksAndOpensAVerse() {
    ReaderWindow r("1_1", {}, {{Setting::kMushafPage, "42"}});
    test::WriteMushafFixture(r.reader.dir);
    int firstMarked = 0, secondMarked = 0;
    r.driver.steps.push_back([&](QDialog& dialog) {
      auto& m = dynamic_cast<frmMushaf&>(dialog);
      m.resize(600, 800);
      m.show();
      m.activateWindow();
      if (!QTest::qWaitForWindowActive(&m)) return int(QDialog::Rejected);
      // The first Down marks the first verse of page 42 and the second marks the next. Return then
      // opens the marked verse and closes the dialog.
      QTest::keyClick(m.wowMushaf, Qt::Key_Down);
      firstMarked = m.marked();
      QTest::keyClick(m.wowMushaf, Qt::Key_Down);
      secondMarked = m.marked();
      QTest::keyClick(m.wowMushaf, Qt::Key_Return);
      return dialog.result();
    });
    r.window->mnViewMushaf->trigger();
    QCOMPARE(firstMarked, kLayout.FirstOf(42));
    QCOMPARE(secondMarked, kLayout.FirstOf(42) + 1);
    const SurahVerse v = VerseAtOrdinal(secondMarked);
    QCOMPARE(r.key(), std::to_string(v.surah) + "_" + std::to_string(v.verse));
  }

  void thePopupMenuActsOnTheMarkedVerse() {
    ReaderWindow r("1_1", {}, {{Setting::kMushafPage, "42"}});
    test::WriteMushafFixture(r.reader.dir);
    QStringList items;
    QString clipboard;
    int unmarked = 0, viewCopies = 0;
    WithMushaf(r, r.window->mnViewMushaf, [&](frmMushaf& m) {
      auto* view = static_cast<test::FakeHtmlView*>(m.view());
      view->Click(r.reader.dir.root() + "/temp/mushaf.htm?mark=2_255");
      // Separators are skipped so the list holds only the named commands.
      for (QAction* action : m.mnMushafPopup->actions())
        if (!action->isSeparator()) items << action->text();
      m.mnCopyVerse->trigger();
      clipboard = QGuiApplication::clipboard()->text();
      // Text selected in the page unmarks the verse: Copy then takes the selection.
      view->Click(r.reader.dir.root() + "/temp/mushaf.htm?mark=");
      unmarked = m.marked();
      m.mnCopyVerse->trigger();
      viewCopies = view->copies;
      view->Click(r.reader.dir.root() + "/temp/mushaf.htm?mark=2_255");
      // "Attach Notes" of the main window, for the marked verse.
      m.mnMushafPopup->findChild<QAction*>("mnNotesMushaf")->trigger();
    });
    QCOMPARE(items, (QStringList{"Open in Verse View", "&Copy", "Mark as My Favorite",
                                 "Attach Notes", "Assign to Folder...", "Print"}));
    // The copied text is the fixture's verse text followed by the reference in verse:surah order.
    QCOMPARE(clipboard, QString("TEXT2_255 (255:2)"));
    QCOMPARE(unmarked, -1);
    QCOMPARE(viewCopies, 1);
    // The prompter's first message is the copy notice from the first Copy.
    QCOMPARE(r.prompter.texts().first(), QString("The text has been copied to clipboard."));
    QCOMPARE(r.key(), std::string("2_255"));
    // The notes command acts on the re-marked verse, so the main window's key becomes 2_255 and
    // frmNotes is the last dialog opened.
    QCOMPARE(r.driver.opened.last(), QString("frmNotes"));
  }

  void versesOfAPageTheReaderStaysOnCountAsRead() {
    ReaderWindow r("1_1", {}, {{Setting::kMushafPage, "42"}});
    test::WriteMushafFixture(r.reader.dir);
    WithMushaf(r, r.window->mnViewMushaf, [&](frmMushaf& m) {
      // The read timer runs while a page is shown. Restarting it with interval 0 fires it
      // promptly, and the check relies on it being inactive once it has fired.
      QVERIFY(m.tmrRead->isActive());
      m.tmrRead->setInterval(0);
      m.tmrRead->start();
      QTRY_VERIFY(!m.tmrRead->isActive());
    });
    // Each record in tracked.ini ends "=surah_verse" followed by CRLF, which is the exact form
    // searched for below.
    const std::string tracked = r.reader.dir.read("/data/tracked.ini");
    // EndOf is one past the page's last ordinal, so this covers every verse on page 42.
    for (int o = kLayout.FirstOf(42); o < kLayout.EndOf(42); ++o) {
      const SurahVerse v = VerseAtOrdinal(o);
      QVERIFY2(tracked.find("=" + std::to_string(v.surah) + "_" + std::to_string(v.verse) +
                            "\r\n") != std::string::npos,
               tracked.c_str());
    }
    // The first verse of page 43 must not be recorded, so only the page the reader stayed on
    // counts.
    const SurahVerse after = VerseAtOrdinal(kLayout.EndOf(42));
    QVERIFY(tracked.find("=" + std::to_string(after.surah) + "_" + std::to_string(after.verse) +
                         "\r\n") == std::string::npos);
  }
};

QALAMORA_UI_TEST_MAIN(MushafWindowTest)
#include "mushaf_window_test.moc"
