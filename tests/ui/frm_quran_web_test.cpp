// The main window on the real engine, offscreen: the start-up verse page is
// rendered with its texts, and a verse cell of the surah map opens the
// single-verse window while the map stays shown.
#include <QGroupBox>
#include <QSignalSpy>
#include <QWebEnginePage>

#include "support/engine_wait.h"
#include "support/reader_folder.h"
#include "support/reader_window.h"
#include "support/scripted_prompter.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_quran_single.h"
#include "ui/main_window/frm_quran.h"
#include "ui/main_window/quran_tab.h"
#include "view/qt/web_html_view.h"

using namespace qalamora;

namespace {

using test::RunJs;
using test::WaitLoaded;

}  // namespace

class FrmQuranWebTest : public QObject {
  Q_OBJECT

 private slots:
  // The window is built with WebViewFactory, so verseView() must be a WebHtmlView on the real
  // engine. The spy records loadFinished and is cleared before each step, so WaitLoaded waits for
  // that step's own load.
  void startUpPageAndMapLink() {
    test::ReaderFolder reader({{Setting::kVerse, "2_255"}});
    test::ScriptedPrompter prompter;
    test::DialogDriver driver;
    frmQuran window(reader.folder, prompter, WebViewFactory(reader.folder));
    auto* view = dynamic_cast<WebHtmlView*>(window.quran->verseView());
    QVERIFY(view);
    QSignalSpy loads(view, &QWebEngineView::loadFinished);
    window.Start();
    window.show();
    QVERIFY(WaitLoaded(loads));
    const QString text = RunJs(*view, QStringLiteral("document.body.innerText")).toString();
    QVERIFY2(text.contains(QString::fromUtf8("\xD8\xA7\xD9\x84\xD9\x84\xD9\x87")),
             qPrintable(text));  // Arabic decoded
    QVERIFY(text.contains("Allah - there is no deity"));
    QCOMPARE(RunJs(*view, QStringLiteral("document.title")).toString(),
             QString("Surah al-Baqarah 255:2"));

    loads.clear();
    // ShowMap replaces the page with the surah map. The verse 5 link is found by its href "?2_5",
    // and its rectangle is read in view coordinates so a real mouse click can hit it.
    window.quran->ShowMap();
    QVERIFY(WaitLoaded(loads));
    const QVariantList box =
        RunJs(*view, QStringLiteral("(function(){var r=document.querySelector("
                                    "\"a[href='?2_5']\").getBoundingClientRect();"
                                    "return [r.x,r.y,r.width,r.height];})()"))
            .toList();
    QCOMPARE(box.size(), 4);
    const QRect cell(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
    QVERIFY(cell.isValid());

    std::string singleTitle;
    driver.steps.push_back([&](QDialog& d) {
      singleTitle = static_cast<frmQuranSingle&>(d).Frame1->title().toStdString();
      return int(QDialog::Accepted);
    });
    loads.clear();
    // The click goes to focusProxy, the widget that takes input for a QWebEngineView. It must open
    // frmQuranSingle, which is waited for up to 10000 ms.
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, cell.center());
    QTRY_COMPARE_WITH_TIMEOUT(driver.opened, QStringList{"frmQuranSingle"}, 10000);
    QCOMPARE(singleTitle, std::string("Ayat 5 Surah al-Baqarah with Arabic"));
    QVERIFY(RunJs(*view, QStringLiteral("document.body.innerText"))
                .toString()
                .contains("Map Visualizing for Surah al-Baqarah"));
    // Every loadFinished recorded since the clear must carry false, and the key stays 2_255. So
    // the cell opened a dialog without navigating the main view.
    for (const auto& args : loads) QCOMPARE(args.at(0).toBool(), false);  // nothing else was loaded
    QCOMPARE(window.GetKey(), std::string("2_255"));
  }
};

QALAMORA_UI_TEST_MAIN(FrmQuranWebTest)
#include "frm_quran_web_test.moc"
