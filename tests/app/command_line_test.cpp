// The desktop program's command line: what each argument list starts, and
// what it refuses before any window exists.
#include "command_line.h"

#include <QtTest>

#include "support/temp_folder.h"

using namespace qalamora;

// Each case parses a full argument list, starting with the program name, against a default root of
// "/default/root".
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void starts_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("root");  // "DEFAULT" or "TEMP": the default root or the temp folder
    QTest::addColumn<QString>("verse");
    // No arguments give the default root and no verse.
    QTest::newRow("nothing") << QStringList{} << "DEFAULT"
                             << "";
    QTest::newRow("verse by number") << QStringList{"255:2"} << "DEFAULT"
                                     << "255:2";
    // A verse given by surah name is passed on as written.
    QTest::newRow("verse by surah name") << QStringList{"18:yaasin"} << "DEFAULT"
                                         << "18:yaasin";
    QTest::newRow("root") << QStringList{"--root", "TEMP"} << "TEMP"
                          << "";
    QTest::newRow("root with equals and verse") << QStringList{"--root=TEMP", "1:1"} << "TEMP"
                                                << "1:1";
    // The trailing slash is dropped: the request's root must equal the temp folder's path exactly.
    QTest::newRow("root given with a trailing slash") << QStringList{"--root", "TEMP/"} << "TEMP"
                                                      << "";
  }
  void starts() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, root);
    QFETCH(QString, verse);
    // A fresh folder for each row, so --root names a folder that exists.
    const test::TempFolder temp;
    const QString tempRoot = QString::fromStdString(temp.root());
    arguments.replaceInStrings(QStringLiteral("TEMP"), tempRoot);
    CommandLine commandLine;
    const StartRequest request =
        commandLine.Parse(QStringList{"qalamora"} + arguments, "/default/root");
    // On failure, the parser's message is shown.
    QVERIFY2(request.action == StartRequest::Action::Start, qPrintable(request.message));
    QCOMPARE(QString::fromStdString(request.root), root == "TEMP" ? tempRoot : "/default/root");
    QCOMPARE(request.verse, verse);
  }

  // Each refused argument list must yield exactly this message; TEMP in it stands for the temp
  // folder.
  void refuses_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
    // Options the Qt library would add on its own are refused like any other unknown one.
    QTest::newRow("Qt's own options") << QStringList{"--help-all"} << "Unknown option 'help-all'.";
    QTest::newRow("root without its folder")
        << QStringList{"--root"} << "Missing value after '--root'.";
    QTest::newRow("root that does not exist")
        << QStringList{"--root", "/no/such/folder"} << "No such folder: /no/such/folder";
    // A path that exists but is a file is refused as no folder.
    QTest::newRow("root that is a file")
        << QStringList{"--root", "TEMP/file"} << "No such folder: TEMP/file";
    // The message counts the verses and repeats them as given.
    QTest::newRow("two verses") << QStringList{"255:2", "1:1"}
                                << "One verse at most, not 2: 255:2 1:1";
    QTest::newRow("verse out of range")
        << QStringList{"300:2"}
        << "Not a verse: 300:2 (Sorry, your verse is out of range of Surah al-Baqarah!)";
    QTest::newRow("surah out of range")
        << QStringList{"1:115"}
        << "Not a verse: 1:115 (Surah name or surah number could not be understood.)";
    QTest::newRow("no colon") << QStringList{"255"}
                              << "Not a verse: 255 (Surah name or surah number could not be "
                                 "understood.)";
    // The message repeats the argument exactly as it was given, in UTF-8.
    QTest::newRow("a character the code page lacks")
        << QStringList{QString::fromUtf8("1:\xE2\x82\xAC")}
        << QString::fromUtf8(
               "Not a verse: 1:\xE2\x82\xAC (Surah name or surah number could not "
               "be understood.)");
  }
  void refuses() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const test::TempFolder temp;
    // Makes TEMP/file exist as a file, for the "root that is a file" row.
    temp.write("/file", "");
    const QString tempRoot = QString::fromStdString(temp.root());
    arguments.replaceInStrings(QStringLiteral("TEMP"), tempRoot);
    // The placeholder is replaced in the expected message too, since that message names the
    // folder.
    message.replace(QStringLiteral("TEMP"), tempRoot);
    CommandLine commandLine;
    const StartRequest request =
        commandLine.Parse(QStringList{"qalamora"} + arguments, "/default/root");
    QVERIFY(request.action == StartRequest::Action::Refuse);
    QCOMPARE(request.message, message);
  }

  void helpAndVersionWinOverTheRest_data() {
    QTest::addColumn<QStringList>("arguments");
    // The action is stored as an int, so the data column needs no registered type for the enum.
    QTest::addColumn<int>("action");
    QTest::newRow("help") << QStringList{"--help"} << int(StartRequest::Action::Help);
    QTest::newRow("short help") << QStringList{"-h"} << int(StartRequest::Action::Help);
    // Help wins even when a verse that would be refused follows it.
    QTest::newRow("help before a bad verse")
        << QStringList{"--help", "300:2"} << int(StartRequest::Action::Help);
    QTest::newRow("version") << QStringList{"--version"} << int(StartRequest::Action::Version);
    QTest::newRow("short version") << QStringList{"-v"} << int(StartRequest::Action::Version);
  }
  void helpAndVersionWinOverTheRest() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    CommandLine commandLine;
    QCOMPARE(int(commandLine.Parse(QStringList{"qalamora"} + arguments, "/r").action), action);
  }

  void helpNamesTheOptionsAndTheVerse() {
    CommandLine commandLine;
    commandLine.Parse({"qalamora", "--help"}, "/r");
    const QString help = commandLine.HelpText();
    // The failure message names the missing part.
    for (const char* part : {"[options] [verse]", "--root <DIR>", "--version", "255:2"})
      QVERIFY2(help.contains(QLatin1String(part)), part);
    QVERIFY(!help.contains(QLatin1String("screenshot")));
  }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
