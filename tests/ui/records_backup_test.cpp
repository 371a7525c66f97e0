// "Backup Data", "Restore Data..." and the automatic backup at exit, through
// the main window's menu items.
#include <QDate>
#include <QFileDialog>

#include "quran/verse_links.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// Today's date in ISO form, the same form the suggested backup name and the automatic backup at
// exit both carry.
QString Today() { return QDate::currentDate().toString(Qt::ISODate); }

// Works the file dialog as a reader would: types `file` and confirms.
struct ChooseFile {
  // The full path typed into the dialog.
  QString file;
  // Optional out-parameters: when one is set, it receives the file name the dialog proposed or the
  // folder it opened in. A nullptr skips it.
  QString* suggested = nullptr;
  QString* folder = nullptr;
  int operator()(QDialog& d) const {
    auto& dialog = static_cast<QFileDialog&>(d);
    // The proposed name is read before selectFile replaces it. Reversing these steps would report
    // the typed name instead.
    if (suggested) *suggested = QFileInfo(dialog.selectedFiles().value(0)).fileName();
    if (folder) *folder = dialog.directory().absolutePath();
    dialog.selectFile(file);
    d.accept();  // QFileDialog's own accept takes the typed name, as Enter does
    return d.result();
  }
};

// Leaves one tag on 2_255 and one verse link from 2_255 to 1_1. A failing QVERIFY here returns
// only from this helper, so the calling test goes on.
void AddRecords(ReaderWindow& r) {
  r.reader.dir.writeIni("/data/bookmark.ini", {{"2_255", {{"1", "Throne@d1"}}}});
  QVERIFY(LinkVerses(r.reader.folder, "2_255", "1_1", "opening", "d").saved);
}

}  // namespace

class RecordsBackupTest : public QObject {
  Q_OBJECT

 private slots:
  // The first backup checks the suggested name, the report in the Information prompt, and that
  // both captions reach the JSON. The second backup is made onto an existing file.
  void backupWritesTheChosenFileAndSaysWhere() {
    ReaderWindow r("2_255");
    AddRecords(r);
    test::TempFolder elsewhere;
    const QString file = QString::fromStdString(elsewhere.fs("/my backup.json"));
    QString suggested;
    r.driver.steps.push_back(ChooseFile{file, &suggested});
    r.window->mnBackup->trigger();
    QCOMPARE(r.driver.opened, QStringList{"dlgBackupData"});
    QCOMPARE(suggested, "qalamora-records-" + Today() + ".json");
    QCOMPARE(r.prompter.shown.back().title, QString("Backup Data"));
    QCOMPARE(r.prompter.shown.back().icon, PromptIcon::Information);
    QVERIFY2(r.prompter.texts().back().contains("1 tag(s)") &&
                 r.prompter.texts().back().contains(
                     "1 verse link(s) and 0 hadith correction(s) to " + file),
             qPrintable(r.prompter.texts().back()));
    const std::string json = elsewhere.read("/my backup.json");
    QVERIFY(json.find("\"caption\": \"Throne\"") != std::string::npos);
    QVERIFY(json.find("\"caption\": \"opening\"") != std::string::npos);

    // A file that is there already is replaced only after Yes.
    elsewhere.write("/my backup.json", "mine");
    r.driver.steps.push_back(ChooseFile{file});
    // This No declines the replace prompt, so the file keeps its "mine" content.
    r.prompter.answers = {PromptAnswer::No};
    r.window->mnBackup->trigger();
    QCOMPARE(r.prompter.texts().back(), file + " already exists. Do you want to replace it?");
    QCOMPARE(elsewhere.read("/my backup.json"), std::string("mine"));
  }

  // Two ReaderWindows, each with its own folder. The first writes a backup, and the second
  // restores it. Afterwards bookmark.ini must match the first folder's byte for byte.
  void restoreMergesABackupAndReports() {
    ReaderWindow from("1_1");
    AddRecords(from);
    test::TempFolder elsewhere;
    const QString file = QString::fromStdString(elsewhere.fs("/b.json"));
    from.driver.steps.push_back(ChooseFile{file});
    from.window->mnBackup->trigger();

    ReaderWindow r("2_255");
    r.driver.steps.push_back(ChooseFile{file});
    r.window->mnRestore->trigger();
    QCOMPARE(r.driver.opened, QStringList{"dlgRestoreData"});
    QCOMPARE(r.prompter.shown.back().title, QString("Restore Data"));
    QVERIFY2(r.prompter.texts().back().contains("tags: 1 added, 0 skipped as duplicate\n") &&
                 r.prompter.texts().back().contains("verse links: 1 added"),
             qPrintable(r.prompter.texts().back()));
    QCOMPARE(r.reader.dir.read("/data/bookmark.ini"), from.reader.dir.read("/data/bookmark.ini"));
    // The verse on show lists the link it got back.
    QVERIFY(r.reader.dir.read("/temp/wow1.htm").find("<a href=?link1_1>") != std::string::npos);
  }

  // The file has the expected format and version but a tag without a key. The whole import is
  // refused with an Exclamation prompt, and bookmark.ini keeps its old bytes.
  void restoreRefusesAFileThatIsNoBackup() {
    ReaderWindow r("2_255");
    AddRecords(r);
    const std::string before = r.reader.dir.read("/data/bookmark.ini");
    test::TempFolder elsewhere;
    elsewhere.write("/notes.json",
                    "{\"format\": \"qalamora-records\", \"version\": 1,\n"
                    "\"tags\": [{\"item\": \"2_255\", \"caption\": \"x\"}]}");
    r.driver.steps.push_back(ChooseFile{QString::fromStdString(elsewhere.fs("/notes.json"))});
    r.window->mnRestore->trigger();
    QCOMPARE(r.prompter.shown.back().icon, PromptIcon::Exclamation);
    QVERIFY2(r.prompter.texts().back().contains("tags[0].key is missing; nothing was imported"),
             qPrintable(r.prompter.texts().back()));
    QCOMPARE(r.reader.dir.read("/data/bookmark.ini"), before);
  }

  // Closing the window writes the day's backup under data/backup. The next Restore opens its file
  // dialog in that folder. Rejecting the dialog must raise no prompt at all.
  void closingKeepsTheDaysBackupAndRestoreStartsThere() {
    ReaderWindow r("2_255");
    AddRecords(r);
    r.window->close();
    const std::string backup = "/data/backup/qalamora-records-" + Today().toStdString() + ".json";
    QVERIFY(r.reader.dir.exists(backup));
    QVERIFY(r.reader.dir.read(backup).find("\"caption\": \"Throne\"") != std::string::npos);

    QString folder;
    r.driver.steps.push_back([&](QDialog& d) {
      folder = static_cast<QFileDialog&>(d).directory().absolutePath();
      d.reject();
      return d.result();
    });
    r.window->mnRestore->trigger();
    QCOMPARE(folder, QDir(QString::fromStdString(r.reader.dir.fs("/data/backup"))).absolutePath());
    QVERIFY(r.prompter.shown.empty());
  }
};

QALAMORA_UI_TEST_MAIN(RecordsBackupTest)
#include "records_backup_test.moc"
