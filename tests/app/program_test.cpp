// The real executable in processes of its own: answers that need no display,
// refusals that open nothing, and one window per program folder.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "support/reader_folder.h"

using namespace qalamora;

namespace {

// A home of its own (and no display) for every process the test starts.
class Home {
 public:
  // Each process gets a home and runtime folder inside its own temp folder; 0700 is the permission
  // the XDG runtime directory must have.
  Home() {
    for (const char* dir : {"/home", "/run"}) QDir().mkpath(Path(dir));
    ::chmod(qPrintable(Path("/run")), 0700);
  }
  QString Path(const char* relative) const {
    return QString::fromStdString(temp_.root()) + QLatin1String(relative);
  }
  QProcessEnvironment Environment(bool offscreen) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Display and XDG variables are dropped, so a started process never reaches the tester's
    // display or settings.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME",
                             "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
      env.remove(QLatin1String(name));
    env.insert("HOME", Path("/home"));
    env.insert("XDG_RUNTIME_DIR", Path("/run"));
    // Offscreen runs get Qt's offscreen platform, and Chromium runs without the GPU.
    if (offscreen) {
      env.insert("QT_QPA_PLATFORM", "offscreen");
      env.insert("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    }
    return env;
  }
  // Entries of the runtime folder: the running window's socket.
  QStringList Sockets() const { return QDir(Path("/run")).entryList({"qalamora-*"}, QDir::System); }

 private:
  test::TempFolder temp_;
};

// -1 stays when the process never finished, and -2 is used when it crashed.
struct Run {
  int exitCode = -1;
  QString out;
  QString err;
};

Run RunToEnd(const Home& home, const QStringList& arguments, bool offscreen = false) {
  QProcess process;
  process.setProcessEnvironment(home.Environment(offscreen));
  process.start(QStringLiteral(QALAMORA_PROGRAM), arguments);
  Run run;
  // Waits at most 30 seconds; a hung process is killed and its Run is left with -1 and no output.
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

// The window of a running program, started offscreen.
std::unique_ptr<QProcess> StartWindow(const Home& home, const QStringList& arguments) {
  auto process = std::make_unique<QProcess>();
  process->setProcessEnvironment(home.Environment(true));
  // Forwarded channels send the window's output straight to the test's own, so nothing builds up
  // unread.
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start(QStringLiteral(QALAMORA_PROGRAM), arguments);
  return process;
}

QString VersePage(const test::ReaderFolder& reader) {
  // The page the window writes for the shown verse, which the tests poll.
  return QString::fromStdString(reader.dir.read("/temp/wow1.htm"));
}

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // what standard output begins with
    QTest::addColumn<QString>("err");  // what standard error begins with
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Qalamora 7.0.7\n"
                             << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: "
                          << "";
    // Refusals exit with code 2 and print only to standard error.
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << 2 << ""
        << "qalamora: Unknown option 'bogus'.\nTry 'qalamora --help' for more information.\n";
    QTest::newRow("bad verse") << QStringList{"300:2"} << 2 << ""
                               << "qalamora: Not a verse: 300:2 (Sorry, your verse is out of "
                                  "range of Surah al-Baqarah!)\n";
  }
  void answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Home home;
    const Run run = RunToEnd(home, arguments);
    QCOMPARE(run.exitCode, exitCode);
    // An empty expectation means nothing at all was printed.
    QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(out), qPrintable(run.out));
    QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(err), qPrintable(run.err));
    // Answering or refusing must leave no socket, so no window was set up.
    QVERIFY(home.Sockets().isEmpty());
  }

  void aLaterStartOpensItsVerseInTheRunningWindow() {
    const Home home;
    // The reader folder starts on verse 1_1, so the first window's page shows the opening verse.
    const test::ReaderFolder reader({{Setting::kVerse, "1_1"}});
    const QString root = QString::fromStdString(reader.dir.root());
    auto first = StartWindow(home, {"--root", root});
    // Up to 60 seconds for the first window to write its page.
    QTRY_VERIFY_WITH_TIMEOUT(VersePage(reader).contains("In the name of Allah"), 60000);
    QCOMPARE(home.Sockets().size(), 1);

    // The second start exits 0, and the already running window shows the new verse.
    const Run second = RunToEnd(home, {"--root", root, "255:2"}, true);
    QCOMPARE(second.exitCode, 0);
    QTRY_VERIFY_WITH_TIMEOUT(VersePage(reader).contains("Allah - there is no deity"), 30000);
    // The first window keeps running after passing on the verse.
    QCOMPARE(first->state(), QProcess::Running);

    // Another program folder is another window.
    const test::ReaderFolder other({{Setting::kVerse, "2_255"}});
    auto third = StartWindow(home, {"--root", QString::fromStdString(other.dir.root())});
    QTRY_VERIFY_WITH_TIMEOUT(VersePage(other).contains("Allah - there is no deity"), 60000);
    // Two program folders, two sockets.
    QCOMPARE(home.Sockets().size(), 2);
    QCOMPARE(third->state(), QProcess::Running);
    third->kill();
    third->waitForFinished();

    // A window that dies leaves its socket; the next start takes the name over.
    first->kill();
    first->waitForFinished();
    // The killed window's socket is still present; this start must take its name over and show
    // verse 1:1.
    auto fourth = StartWindow(home, {"--root", root, "1:1"});
    QTRY_VERIFY_WITH_TIMEOUT(VersePage(reader).contains("In the name of Allah"), 60000);
    QCOMPARE(fourth->state(), QProcess::Running);
    // The new window must receive what a later start sends.
    const Run fifth = RunToEnd(home, {"--root", root, "255:2"}, true);
    QCOMPARE(fifth.exitCode, 0);
    QTRY_VERIFY_WITH_TIMEOUT(VersePage(reader).contains("Allah - there is no deity"), 30000);
    // terminate asks the window to close, then kill makes sure it ends before the temp folders go.
    fourth->terminate();
    fourth->kill();
    fourth->waitForFinished();
  }
};

// Runs without a GUI application; the program under test runs in processes of its own.
QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
