// The HTML view on the real engine, offscreen: link commands, charsets, copy,
// reloads of rewritten pages, large strings, font aliases and printing.
#include "view/qt/web_html_view.h"

#include <QClipboard>
#include <QDialog>
#include <QPdfDocument>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWebEnginePage>

#include "night_reading.h"
#include "support/engine_wait.h"
#include "support/temp_folder.h"
#include "support/ui_test_main.h"
#include "view/qt/view_profile.h"

using qalamora::WebHtmlView;
using qalamora::test::RunJs;
using qalamora::test::TempFolder;
using qalamora::test::WaitLoaded;

namespace {

// "بسم الله" in Windows-1256 and in UTF-8.
const std::string kArabic1256 = "\xC8\xD3\xE3 \xC7\xE1\xE1\xE5";
// Every charset case below must decode to this same string.
const QString kArabic =
    QString::fromUtf8("\xD8\xA8\xD8\xB3\xD9\x85 \xD8\xA7\xD9\x84\xD9\x84\xD9\x87");

}  // namespace

// Runs the real web engine offscreen; each slot makes its own view and temporary folder, and since
// loads are asynchronous every show waits for loadFinished.
class WebHtmlViewTest : public QObject {
  Q_OBJECT

 private:
  // Shows a file and waits until it is loaded.
  bool showFile(WebHtmlView& view, const TempFolder& folder, const std::string& relative) {
    // The spy is made before ShowFile, so a load that finishes at once is still caught.
    QSignalSpy loads(&view, &QWebEngineView::loadFinished);
    // Callers pass both slash and backslash forms of the relative path, and both must load.
    view.ShowFile(folder.root() + relative);
    return WaitLoaded(loads);
  }
  bool showString(WebHtmlView& view, const std::string& html) {
    QSignalSpy loads(&view, &QWebEngineView::loadFinished);
    view.ShowString(html);
    return WaitLoaded(loads);
  }

  // Prints a page of 120 numbered lines titled "Printed verse" to a PDF file,
  // with a header (title, "Qalamora") and a footer ("Page N of M", the date)
  // and 20 mm margins; true when printing reported success.
  bool printLinesToPdf(const TempFolder& folder, const QString& pdfPath) {
    // The empty spans are filled on each sheet by class name; title, pageNumber and totalPages are
    // read back in the PDF text test below.
    folder.write(
        "/data/template.htm",
        "<html><head><style>#header{border-bottom:1px solid #999;font:8pt Tahoma}"
        "#footer{border-top:1px solid #999;font:8pt Tahoma}.right{float:right}</style></head><body>"
        "<div id=\"header\"><span class=\"title\"></span><span "
        "class=\"right\">Qalamora</span></div>"
        "<div id=\"footer\">Page <span class=\"pageNumber\"></span> of <span class=\"totalPages\">"
        "</span> <span class=\"right\"><span class=\"date\"></span></span></div></body></html>");
    std::string page = "<html><head><title>Printed verse</title></head><body>";
    // 120 paragraphs give the two or more sheets both print tests require.
    for (int i = 0; i < 120; ++i) page += "<p>Line " + std::to_string(i) + "</p>";
    page += "</body></html>";
    folder.write("/temp/wow1.htm", page);
    WebHtmlView view;
    if (!showFile(view, folder, "/temp/wow1.htm")) return false;

    // Takes the print dialog's place: output goes to the PDF path with 20 mm margins, and
    // returning true lets printing go on.
    view.choosePrinter = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdfPath);
      printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
      return true;
    };
    QSignalSpy finished(&view, &WebHtmlView::printFinished);
    // PrintWithTemplate returns false when printing cannot start; the outcome arrives later
    // through printFinished, whose bool argument is waited for up to 30 s.
    if (!view.PrintWithTemplate(folder.root() + "\\data\\template.htm")) return false;
    return finished.wait(30000) && finished.first().at(0).toBool();
  }

 private slots:
  // Margin 0 and a 200 by 50 block link put (20, 20) inside the anchor; BeforeNavigate cancels
  // each "?" URL, so the click reports the command while the page stays, which the untouched
  // window.marker proves.
  void clickedCommandLinkRunsAndDoesNotNavigate() {
    TempFolder folder;
    folder.write(
        "/temp/wow1.htm",
        "<html><body style='margin:0'><a id=l href=?2_255 style='display:block;width:200px;"
        "height:50px'>verse</a><script>window.marker = 7;</script></body></html>");
    WebHtmlView view;
    view.resize(400, 300);
    view.show();
    std::vector<std::string> reported;
    view.BeforeNavigate = [&](const std::string& url, bool& cancel) {
      reported.push_back(url);
      if (url.find('?') != std::string::npos) cancel = true;
    };
    QVERIFY(showFile(view, folder, "\\temp\\wow1.htm"));
    const QUrl shown = view.url();

    QSignalSpy finishes(&view, &QWebEngineView::loadFinished);
    // Mouse events go to the focus proxy, the engine's input widget, not to the view.
    QWidget* input = view.focusProxy();
    QVERIFY(input);
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(20, 20));
    // The report arrives asynchronously, so the test polls for up to 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(!reported.empty(), 10000);

    QCOMPARE(reported.size(), size_t{1});
    const std::string& url = reported.front();
    QCOMPARE(url.substr(url.find('?') + 1), std::string("2_255"));
    // The relative "?2_255" is resolved against the shown file, so the reported URL holds wow1.htm
    // followed by the query.
    QVERIFY(url.find("wow1.htm?") != std::string::npos);
    // Gives a late navigation time to happen before the URL is compared.
    QTest::qWait(300);
    QCOMPARE(view.url(), shown);
    QCOMPARE(RunJs(view, QStringLiteral("window.marker")).toInt(), 7);  // the page was not left
    // A cancelled navigation still reports a failed load, never a finished one.
    for (const auto& args : finishes) QCOMPARE(args.at(0).toBool(), false);
  }

  void commandLinkOfAShownString() {
    WebHtmlView view;
    view.resize(400, 300);
    view.show();
    std::vector<std::string> reported;
    // Nothing is cancelled here; only the number of reports matters.
    view.BeforeNavigate = [&](const std::string& url, bool&) { reported.push_back(url); };
    QVERIFY(showString(view,
                       "<html><body style='margin:0'><a href=?34:yaasin style='display:block;"
                       "width:200px;height:50px'>x</a></body></html>"));
    QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_VERIFY_WITH_TIMEOUT(!reported.empty(), 10000);
    // Only the reader's click is reported, not the program's own loading of the string.
    QCOMPARE(reported.size(), size_t{1});
    // The query reaches the handler exactly as written, colon included.
    QCOMPARE(reported[0].substr(reported[0].find('?') + 1), std::string("34:yaasin"));
  }

  // The href carries raw Windows-1256 bytes; they must reach BeforeNavigate as the same bytes, not
  // as UTF-8 or percent escapes.
  void commandOfAWindows1256PageArrivesAsItsBytes() {
    TempFolder folder;
    folder.write("/temp/muj1.htm",
                 "<html><META content='text/html; charset=windows-1256' http-equiv=Content-Type>"
                 "<body style='margin:0'><a href='?" +
                     kArabic1256 +
                     "' style='display:block;width:200px;height:50px'>w</a></body></html>");
    WebHtmlView view;
    view.resize(400, 300);
    view.show();
    std::string command;
    view.BeforeNavigate = [&](const std::string& url, bool&) {
      command = url.substr(url.find('?') + 1);
    };
    QVERIFY(showFile(view, folder, "/temp/muj1.htm"));
    QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_VERIFY_WITH_TIMEOUT(!command.empty(), 10000);
    QCOMPARE(command, kArabic1256);
  }

  // Three encodings of one page; the last row shows that a page declaring nothing is read as
  // Windows-1256.
  void declaredCharsetIsHonoured_data() {
    QTest::addColumn<QByteArray>("page");
    const QByteArray arabic1256 = QByteArray::fromStdString(kArabic1256);
    QTest::newRow("windows-1256 declared")
        << ("<HTML><META content='text/html; charset=windows-1256' "
            "http-equiv=Content-Type><head><title>t"
            "</title></head><BODY dir='rtl'><p id=t>" +
            arabic1256 + "</p></body></html>");
    QTest::newRow("utf-8 declared")
        << ("<HTML><META content='text/html; charset=utf-8' http-equiv=Content-Type><BODY><p "
            "id=t>" +
            kArabic.toUtf8() + "</p></body></html>");
    QTest::newRow("nothing declared reads as windows-1256")
        << ("<html><body><p id=t>" + arabic1256 + "</p></body></html>");
  }
  // The same bytes are shown once as a file and once as a string, and both must give kArabic.
  void declaredCharsetIsHonoured() {
    QFETCH(QByteArray, page);
    TempFolder folder;
    folder.write("/temp/wow2.htm", page.toStdString());
    WebHtmlView view;
    QVERIFY(showFile(view, folder, "/temp/wow2.htm"));
    QCOMPARE(RunJs(view, QStringLiteral("document.getElementById('t').textContent")).toString(),
             kArabic);
    // The same bytes given as a string are read the same way.
    QVERIFY(showString(view, page.toStdString()));
    QCOMPARE(RunJs(view, QStringLiteral("document.getElementById('t').textContent")).toString(),
             kArabic);
  }

  // The view is a child of the dialog, so Escape pressed in the page must reach the dialog and
  // reject it.
  void escapeInThePageClosesTheDialogHoldingIt() {
    QDialog dialog;
    auto* view = new WebHtmlView(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(view);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(showString(*view, "<html><body><p>Text</p></body></html>"));
    view->setFocus();
    // Focus passes to the proxy asynchronously, so the key is sent only once the proxy holds
    // focus.
    QTRY_VERIFY(view->focusProxy() && view->focusProxy()->hasFocus());
    QTest::keyClick(view->focusProxy(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 3000);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  void selectAllAndCopyFillTheClipboard() {
    TempFolder folder;
    folder.write("/temp/wow1.htm",
                 "<html><META content='text/html; charset=windows-1256' "
                 "http-equiv=Content-Type><body>" +
                     kArabic1256 + "</body></html>");
    WebHtmlView view;
    view.show();
    QVERIFY(showFile(view, folder, "/temp/wow1.htm"));
    // Cleared first so text left over from an earlier test cannot pass.
    QGuiApplication::clipboard()->clear();
    view.SelectAll();
    // trimmed drops any whitespace the selection adds around the text.
    QTRY_COMPARE_WITH_TIMEOUT(
        RunJs(view, QStringLiteral("window.getSelection().toString()")).toString().trimmed(),
        kArabic, 10000);
    view.Copy();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text().trimmed(), kArabic, 10000);
  }

  void copyWithNothingSelectedCopiesThePage() {
    TempFolder folder;
    folder.write("/temp/wow1.htm",
                 "<html><META content='text/html; charset=windows-1256' "
                 "http-equiv=Content-Type><body>" +
                     kArabic1256 + "</body></html>");
    WebHtmlView view;
    view.show();
    QVERIFY(showFile(view, folder, "/temp/wow1.htm"));
    // "before" proves that Copy replaced the clipboard; with nothing selected the whole page text
    // is copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    view.Copy();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text().trimmed(), kArabic, 10000);
  }

  void aRewrittenFileShownAgainIsReadAfresh() {
    TempFolder folder;
    folder.write("/temp/wow1.htm", "<html><body><p id=t>first</p></body></html>");
    WebHtmlView view;
    QVERIFY(showFile(view, folder, "/temp/wow1.htm"));
    QCOMPARE(RunJs(view, QStringLiteral("document.getElementById('t').textContent")).toString(),
             QStringLiteral("first"));
    folder.write("/temp/wow1.htm", "<html><body><p id=t>second</p></body></html>");
    // The same path is shown again after rewriting, and its new content must be read rather than a
    // cached copy.
    QVERIFY(showFile(view, folder, "/temp/wow1.htm"));
    QCOMPARE(RunJs(view, QStringLiteral("document.getElementById('t').textContent")).toString(),
             QStringLiteral("second"));
  }

  // The pages' own colours (BGCOLOR, font colour, the word highlight) give way
  // to the night style on the page shown and on the next one, and come back
  // when it is taken away.
  void theNightStyleDarkensShownAndLaterPages() {
    const std::string page =
        "<html><body BGCOLOR='white'><font id=t color='blue'>text</font> <span id=h "
        "style='background-color: #FFCCFF'>word</span></body></html>";
    const QString ground = QStringLiteral("getComputedStyle(document.body).backgroundColor");
    const QString text = QStringLiteral("getComputedStyle(document.getElementById('t')).color");
    const QString mark =
        QStringLiteral("getComputedStyle(document.getElementById('h')).backgroundColor");
    WebHtmlView view;
    QVERIFY(showString(view, page));
    QCOMPARE(RunJs(view, ground).toString(), QStringLiteral("rgb(255, 255, 255)"));
    // The night style is set for the whole process: it restyles a view already showing and is
    // applied to a view created later.
    qalamora::SetPageNightStyle(QString::fromStdString(qalamora::NightPageStyle()));
    QCOMPARE(RunJs(view, ground).toString(), QStringLiteral("rgb(18, 18, 18)"));
    QCOMPARE(RunJs(view, text).toString(), QStringLiteral("rgb(232, 230, 227)"));
    QCOMPARE(RunJs(view, mark).toString(), QStringLiteral("rgb(107, 46, 107)"));
    WebHtmlView later;
    QVERIFY(showString(later, page));
    QCOMPARE(RunJs(later, ground).toString(), QStringLiteral("rgb(18, 18, 18)"));
    // Clearing the style restores the shown page's own colours and leaves later loads plain; it
    // also keeps later slots unaffected.
    qalamora::SetPageNightStyle(QString());
    QCOMPARE(RunJs(view, ground).toString(), QStringLiteral("rgb(255, 255, 255)"));
    QCOMPARE(RunJs(view, text).toString(), QStringLiteral("rgb(0, 0, 255)"));
    QVERIFY(showString(later, page));
    QCOMPARE(RunJs(later, ground).toString(), QStringLiteral("rgb(255, 255, 255)"));
  }

  void aStringOverTheInlineLimitIsStillShown() {
    std::string big = "<html><head><title>big page</title></head><body>";
    // Grows the page until it is at least 2,500,000 bytes long, with Windows-1256 text in every
    // paragraph.
    while (big.size() < 2'500'000)
      big += "<p>" + kArabic1256 + " filler text of the large page</p>";
    big += "<p id=end>end</p></body></html>";
    WebHtmlView view;
    QVERIFY(showString(view, big));
    // The title from the head and the last paragraph together show that the whole string was
    // loaded, not cut short.
    QCOMPARE(view.title(), QStringLiteral("big page"));
    QCOMPARE(RunJs(view, QStringLiteral("document.getElementById('end').textContent")).toString(),
             QStringLiteral("end"));
  }

  // Each row pairs a font name the page asks for with the installed font its text is expected to
  // render in.
  void missingWindowsFontsResolveToInstalledOnes_data() {
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QByteArray>("text");
    // Latin text for the Latin fonts: their Arabic comes from the system's
    // fallback, which is not what is being mapped.
    const QByteArray latin = "Wide Latin Words 0123";
    QTest::newRow("traditional arabic")
        << "traditional arabic"
        << "Amiri" << QByteArray::fromStdString(kArabic1256) + " " + latin;
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans" << latin;
    QTest::newRow("Tahoma") << "Tahoma"
                            << "Liberation Sans" << latin;
    QTest::newRow("Verdana") << "Verdana"
                             << "DejaVu Sans" << latin;
  }
  // Span a uses the asked-for name, b the installed font and c monospace; equal widths for a and b
  // show the mapping, and a differing c shows the widths can tell fonts apart.
  void missingWindowsFontsResolveToInstalledOnes() {
    QFETCH(QString, named);
    QFETCH(QString, installed);
    QFETCH(QByteArray, text);
    WebHtmlView view;
    QVERIFY(
        showString(view,
                   "<html><META content='text/html; charset=windows-1256' http-equiv=Content-Type>"
                   "<style>span{white-space:nowrap;display:inline-block}</style><body><span id=a "
                   "style=\"font-family:" +
                       named.toStdString() + ";font-size:40px\">" + text.toStdString() +
                       "</span> <span id=b style=\"font-family:'" + installed.toStdString() +
                       "';font-size:40px\">" + text.toStdString() +
                       "</span> <span id=c style=\"font-family:"
                       "monospace;font-size:40px\">" +
                       text.toStdString() + "</span></body></html>"));
    // Waits for web fonts to be ready, then 200 ms more for layout, before any width is measured.
    RunJs(view, QStringLiteral("document.fonts.ready.then(()=>0)"));
    QTest::qWait(200);
    const auto width = [&](const char* id) {
      return RunJs(view,
                   QStringLiteral("document.getElementById('%1').getBoundingClientRect().width")
                       .arg(QLatin1String(id)))
          .toDouble();
    };
    QCOMPARE(width("a"), width("b"));
    QVERIFY(width("a") != width("c"));
  }

  // The sheet is rendered at twice its size in points, so one point is two pixel rows; the 20 mm
  // margin is 20 / 25.4 × 72 ≈ 56.7 points, about 113 pixels.
  void printsToAPdfFileWithHeaderAndFooter() {
    TempFolder folder;
    const QString pdfPath = QString::fromStdString(folder.fs("/out.pdf"));
    QVERIFY(printLinesToPdf(folder, pdfPath));

    QPdfDocument pdf;
    QCOMPARE(pdf.load(pdfPath), QPdfDocument::Error::None);
    QVERIFY(pdf.pageCount() >= 2);
    // Inside the margins the reader chose, the header band above the body and
    // the footer band below it carry ink; the margins stay blank.
    const QSizeF size = pdf.pagePointSize(0);
    const QImage sheet = pdf.render(0, (size * 2).toSize());
    // Blank paper renders transparent, not white.
    const auto ink = [&](int x, int y) {
      const QRgb pixel = sheet.pixel(x, y);
      return qAlpha(pixel) >= 128 && qGray(pixel) < 128;
    };
    // Counts the pixel rows between two point positions that hold any ink, moving to the next row
    // at the first inked pixel; for example (0, margin - 1) covers pixel rows 0 to 110.
    const auto inkRows = [&](double fromPoints, double toPoints) {
      int rows = 0;
      for (int y = int(fromPoints * 2); y < int(toPoints * 2); ++y)
        for (int x = 0; x < sheet.width(); ++x)
          if (ink(x, y)) {
            ++rows;
            break;
          }
      return rows;
    };
    // Any ink in a box given in points.
    const auto inkIn = [&](double left, double top, double right, double bottom) {
      for (int y = int(top * 2); y < int(bottom * 2); ++y)
        for (int x = int(left * 2); x < int(right * 2); ++x)
          if (ink(x, y)) return true;
      return false;
    };
    // Setting this variable to a file path saves the rendered sheet so it can be looked at by eye.
    if (qEnvironmentVariableIsSet("QALAMORA_KEEP_PRINT"))
      sheet.save(qEnvironmentVariable("QALAMORA_KEEP_PRINT"));
    const double margin = 20 / 25.4 * 72;
    const double right = size.width() - margin, bottom = size.height() - margin;
    QCOMPARE(inkRows(0, margin - 1), 0);
    // The header band is taken as the 14 points below the top margin, and the footer band as the
    // 14 points above the bottom one.
    QVERIFY(inkRows(margin, margin + 14) > 0);
    QVERIFY(inkRows(bottom - 14, bottom) > 0);
    QCOMPARE(inkRows(bottom + 1, size.height()), 0);
    // The bands are as wide as the printed area: their text reaches both sides.
    QVERIFY(inkIn(margin, margin, margin + 3, margin + 14));
    QVERIFY(inkIn(right - 3, margin, right, margin + 14));
    QVERIFY(inkIn(margin, bottom - 14, margin + 3, bottom));
    QVERIFY(inkIn(right - 3, bottom - 14, right, bottom));
  }

  void pdfOutputKeepsTheTextOfPageHeaderAndFooter() {
    TempFolder folder;
    const QString pdfPath = QString::fromStdString(folder.fs("/out.pdf"));
    QVERIFY(printLinesToPdf(folder, pdfPath));

    QPdfDocument pdf;
    QCOMPARE(pdf.load(pdfPath), QPdfDocument::Error::None);
    const int pages = pdf.pageCount();
    QVERIFY(pages >= 2);
    // Every line of the page is there as text, in order, and every sheet
    // carries its own filled header and footer.
    int line = 0;
    for (int index = 0; index < pages; ++index) {
      const QString text = pdf.getAllText(index).text();
      QVERIFY2(text.contains(QStringLiteral("Printed verse")), qPrintable(text));
      QVERIFY2(text.contains(QStringLiteral("Qalamora")), qPrintable(text));
      // Sheet numbers count from 1, so index 0 must read "Page 1 of N".
      QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(index + 1).arg(pages)),
               qPrintable(text));
      const auto holds = [&](int n) {
        return text.contains(QRegularExpression(QStringLiteral("\\bLine %1\\b").arg(n)));
      };
      while (line < 120 && holds(line)) ++line;
    }
    QCOMPARE(line, 120);
  }

  void cancellingThePrinterChoicePrintsNothing() {
    WebHtmlView view;
    QVERIFY(showString(view, "<html><body>x</body></html>"));
    // Refusing the printer choice makes PrintWithTemplate return false, and no printFinished
    // follows within the 100 ms wait.
    view.choosePrinter = [](QPrinter&) { return false; };
    QSignalSpy finished(&view, &WebHtmlView::printFinished);
    QVERIFY(!view.PrintWithTemplate("/nowhere/template.htm"));
    QTest::qWait(100);
    QCOMPARE(finished.count(), 0);
  }
};

QALAMORA_UI_TEST_MAIN(WebHtmlViewTest)
#include "web_html_view_test.moc"
