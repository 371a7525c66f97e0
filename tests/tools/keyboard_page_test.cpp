// The keyboard page "/tvcss/arakeys.htm" in the browser engine the program
// uses: pressing its keys and Search must produce the "?" link whose text,
// percent-decoded, is the query in Windows-1256.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

#include "common/content_steps.h"
#include "hadith_test_support.h"
#include "support/temp_folder.h"

namespace qalamora::data {
namespace {

// Records links that carry a command and cancels them, as the program's views do.
class CommandPage : public QWebEnginePage {
 public:
  // Filled in arrival order and never cleared, so it holds every command since the page loaded;
  // press() returns all of them, not just the latest.
  std::vector<QByteArray> commands;  // text after the first "?", percent-decoded

 protected:
  // The first load has no "?" and is let through. A link with one keeps the bytes after its first
  // "?", percent-decoded (for example "…?a%20b" records "a b"). It returns false so the view never
  // leaves the keyboard page.
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    const QByteArray encoded = url.toEncoded();
    const qsizetype mark = encoded.indexOf('?');
    if (mark < 0) return true;
    commands.push_back(QByteArray::fromPercentEncoding(encoded.mid(mark + 1)));
    return false;
  }
};

// Runs the script and spins a nested event loop until the callback delivers the value of the
// script's last expression. There is no timeout of its own, so a callback that never arrives
// blocks the test.
QVariant RunScript(QWebEnginePage& page, const QString& script) {
  QVariant result;
  QEventLoop loop;
  page.runJavaScript(script, [&](const QVariant& value) {
    result = value;
    loop.quit();
  });
  loop.exec();
  return result;
}

// Lets queued events run for ms milliseconds, so a navigation request started by a click reaches
// acceptNavigationRequest before the commands are read.
void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

class KeyboardPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT failing in SetUp ends the test before its body runs, so no test ever sees a page
    // that was never built.
    ASSERT_TRUE(BuildFixedPages(step_.context(folder_.root()))) << step_.err.str();
    QEventLoop loop;
    bool loaded = false;
    // A cancelled link also reports a finished load later: listen only while loading.
    const QMetaObject::Connection connection =
        QObject::connect(&page_, &QWebEnginePage::loadFinished, [&](bool ok) {
          loaded = ok;
          loop.quit();
        });
    page_.load(QUrl::fromLocalFile(QString::fromStdString(folder_.fs("/tvcss/arakeys.htm"))));
    // The 20-second cap ends the wait if loadFinished never fires; loaded then stays false and the
    // assertion below fails.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    // The lambda holds references to loop and loaded, which die when SetUp returns, so the
    // connection must not outlive them.
    QObject::disconnect(connection);
    ASSERT_TRUE(loaded);
  }

  // Presses the page's keys by their captions, then Search; returns the commands seen.
  std::vector<QByteArray> press(const std::vector<std::string>& captions) {
    // press(t) needs exactly one button whose text equals t and throws otherwise. The throw stops
    // the rest of the script, so Search is never pressed and no command appears.
    QString script =
        "function press(t){var b=[].slice.call(document.querySelectorAll('button'))"
        ".filter(function(x){return x.textContent===t;});if(b.length!==1)throw 'no key "
        "'+t;b[0].click();}";
    for (const std::string& caption : captions)
      script += "press(" + QString::fromUtf8(("'" + caption + "'").c_str()) + ");";
    RunScript(page_, script + "press('Search');");
    Wait(300);
    return page_.commands;
  }

  test::TempFolder folder_;
  test::StepContext step_;
  CommandPage page_;
};

// Gives the expected query bytes as test::Cp encodes the UTF-8 text, in the form the recorded
// commands hold.
QByteArray Cp(const char* utf8) { return QByteArray::fromStdString(test::Cp(utf8)); }

TEST_F(KeyboardPage, KeysComposeTheQueryThatSearchSends) {
  const std::vector<QByteArray> commands = press({"س", "ل", "ا", "م"});
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0], Cp("سلام"));
}

TEST_F(KeyboardPage, SpaceBackspaceClearAndMarks) {
  // Traced: Clear empties the box; then "ب", Space, "ت" gives "ب ت"; Backspace leaves "ب "; then
  // "ث", Space, "ك". The key captioned tatweel plus fatha adds only the fatha, and "أ" and "ئ"
  // follow, giving "ب ث كَأئ".
  const std::vector<QByteArray> sent =
      press({"Clear", "ب", "Space", "ت", "Backspace", "ث", "Space", "ك", "\u0640\u064E", "أ", "ئ"});
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Cp("ب ث كَأئ"));
}

TEST_F(KeyboardPage, TypedTextIsSentByteForByte) {
  // Characters that mean something in a URL ("?", "&", "%") must come back unchanged once decoded.
  RunScript(page_, "document.getElementById('query').value = 'abc 1?&%';");
  EXPECT_EQ(press({}), std::vector<QByteArray>{QByteArray("abc 1?&%")});
}

TEST_F(KeyboardPage, PressingSearchAgainSendsAgain) {
  press({"ن"});
  // The second call presses Search again on the unchanged box "ن", and the vector still holds the
  // first command, so two equal entries are expected.
  EXPECT_EQ(press({}), (std::vector<QByteArray>{Cp("ن"), Cp("ن")}));
}

TEST_F(KeyboardPage, TabStopsAreTheBoxAndTheCommandsOnly) {
  // Elements with tabIndex of 0 or more are the ones Tab reaches; their ids are listed in document
  // order.
  const QString stops = RunScript(page_,
                                  "[].slice.call(document.querySelectorAll('input,button'))"
                                  ".filter(function(x){return x.tabIndex>=0;})"
                                  ".map(function(x){return x.id;}).join(' ')")
                            .toString();
  EXPECT_EQ(stops, QString("query space backspace clear search"));
}

TEST_F(KeyboardPage, RefusesWhatCannotBeSearched) {
  // The box holds a character the page is expected to refuse. No command may be sent, and the
  // element "problem" must show a message.
  RunScript(page_, QString::fromUtf8("document.getElementById('query').value = 'نص ﷺ';"));
  EXPECT_TRUE(press({}).empty());
  EXPECT_FALSE(
      RunScript(page_, "document.getElementById('problem').textContent").toString().isEmpty());
  // A box of blanks only is refused as well.
  RunScript(page_, "document.getElementById('query').value = '   ';");
  EXPECT_TRUE(press({}).empty());
}

}  // namespace
}  // namespace qalamora::data

int main(int argc, char** argv) {
  // Offscreen is chosen only when no platform was set, so a platform given in the environment is
  // kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Chromium refuses to run as root inside its sandbox.
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // Qt WebEngine needs shared OpenGL contexts, and the attribute takes effect only if it is set
  // before the application object exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
