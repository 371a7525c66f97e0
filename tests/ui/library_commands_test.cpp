// "Import New Sufran..." and "Recompile Data" through the main window's menu items.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <map>

#include "support/folder_snapshot.h"
#include "support/hadith_fixture.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_import_sufran.h"
#include "ui/main_window/hadith_tab.h"
#include "ui/widgets/hadith_node_tree.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// A header line and three hadith rows. Blank book and title cells fall back to the rows above, as
// the summary of 2 kitab, 2 bab and 3 hadith for book 3 shows. The last row carries a note.
const std::string kCsv =
    "book,book title,arabic title,kitab,kitab title,bab,bab title,printed number,chain,body,notes\n"
    "n,Imported Book,Imported Book,1,First Kitab,1,First Bab,1,chain one,body one,\n"
    "n,,,1,,1,,2,,body two,\n"
    "n,,,2,Second Kitab,1,Third Bab,7,,body seven,a note\n";

// Keeps only each path's contents from the snapshot, so two calls compare the folder by bytes
// alone.
std::map<std::string, std::string> Bytes(const std::string& root) {
  std::map<std::string, std::string> bytes;
  for (auto& [path, state] : test::SnapshotFolder(root)) bytes[path] = state.bytes;
  return bytes;
}

// A reader window whose folder also holds the hadith fixture.
struct HadithReader : ReaderWindow {
  HadithReader() { test::WriteHadithFixture(reader.dir); }
  // The import window opened from its menu item; `work` acts in it, then it closes.
  void import(const std::string& csv, const std::function<void(frmImportSufran&)>& work) {
    reader.dir.write("/import/book.csv", csv);
    const QString file = QString::fromStdString(reader.dir.fs("/import/book.csv"));
    driver.steps.push_back([=, this](QDialog& d) {
      auto& dialog = static_cast<frmImportSufran&>(d);
      // Pushed to the front so that the file chooser opened by Browse is the next dialog handled,
      // ahead of any steps queued earlier.
      driver.steps.push_front([file](QDialog& chooser) {
        static_cast<QFileDialog&>(chooser).selectFile(file);
        chooser.accept();
        return chooser.result();
      });
      dialog.cmdBrowse->click();
      work(dialog);
      dialog.cmdClose->click();
      // The import window's result after Close is returned as its exec result.
      return d.result();
    });
    window->mnImportSufran->trigger();
  }
};

}  // namespace

class LibraryCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void importShowsTheFileFirstThenAddsTheBook() {
    HadithReader r;
    // The module is opened first so its book tree can be checked after the import.
    r.prompter.answers.push_back(PromptAnswer::Yes);  // open the hadith module
    r.window->mnOpenHadith->trigger();
    r.import(kCsv, [&](frmImportSufran& dialog) {
      const auto before = Bytes(r.reader.dir.root());
      // Browse fills the path and shows the parse: summary, preview rows and an enabled Import,
      // all before anything is written.
      QCOMPARE(dialog.txtFile->text(), QString::fromStdString(r.reader.dir.fs("/import/book.csv")));
      QCOMPARE(dialog.lblSummary->text(),
               QString("Book 3, \"Imported Book\": 2 kitab, 2 bab, 3 hadith"));
      QCOMPARE(dialog.lstPreview->topLevelItemCount(), 3);
      const QTreeWidgetItem* third = dialog.lstPreview->topLevelItem(2);
      QCOMPARE(third->text(0), QString("7"));
      QCOMPARE(third->text(1), QString("Second Kitab"));
      // The preview joins body and note with a space.
      QCOMPARE(third->text(3), QString("body seven a note"));
      QVERIFY(dialog.cmdImport->isEnabled());
      QCOMPARE(Bytes(r.reader.dir.root()), before);  // nothing written yet
      dialog.cmdImport->click();
      // The progress bar stands at its maximum once Import returns.
      QCOMPARE(dialog.ProgressBar1->value(), dialog.ProgressBar1->maximum());
    });
    // The chooser is a second dialog opened from inside the import window.
    QCOMPARE(r.driver.opened, (QStringList{"frmImportSufran", "dlgImportSufranFile"}));
    QVERIFY2(r.prompter.texts().back().startsWith("Imported:\nbook 3 \"Imported Book\""),
             qPrintable(r.prompter.texts().back()));
    // The book tree of the open module lists the new book at once.
    const HadithTab& hadith = *r.window->hadith;
    QCOMPARE(hadith.TreeView3->topLevelItemCount(), 2);  // book 2 is hidden
    QCOMPARE(hadith.TreeView3->topLevelItem(1)->text(0), QString("Imported Book"));
  }

  void aMalformedFileIsRefusedNamingLineAndField() {
    HadithReader r;
    const auto before = Bytes(r.reader.dir.root());
    r.import(kCsv + "n,,,2,,1,,,,body,\n", [](frmImportSufran& dialog) {
      QVERIFY(!dialog.cmdImport->isEnabled());
      QCOMPARE(dialog.lstPreview->topLevelItemCount(), 0);
    });
    QCOMPARE(r.prompter.shown.size(), size_t(1));
    QCOMPARE(r.prompter.shown[0].icon, PromptIcon::Exclamation);
    const QString text = r.prompter.texts()[0];
    QVERIFY2(text.startsWith("book.csv: line 5: ") && text.contains("printed number"),
             qPrintable(text));
    auto after = Bytes(r.reader.dir.root());
    // The CSV written by the test is the only file allowed to differ.
    after.erase("import/book.csv");
    QCOMPARE(after, before);
  }

  void stoppingTheImportLeavesTheLibraryUnchanged() {
    HadithReader r;
    const auto before = Bytes(r.reader.dir.root());
    r.import(kCsv, [](frmImportSufran& dialog) {
      // The reader presses Stop while the files are written.
      QTimer::singleShot(0, dialog.cmdStop, [&dialog] { dialog.cmdStop->click(); });
      dialog.cmdImport->click();
      // After the stop, Import is enabled again.
      QVERIFY(dialog.cmdImport->isEnabled());
    });
    QCOMPARE(r.prompter.texts().back(),
             QString("The import was stopped. Nothing was written; the library is unchanged."));
    auto after = Bytes(r.reader.dir.root());
    after.erase("import/book.csv");
    QCOMPARE(after, before);
  }

  // Recompile asks first: No leaves the paging file as it is. Yes rebuilds it from the fixture,
  // reports what was and was not rebuilt, and leaves bookmarks and settings byte for byte.
  void recompileAsksThenRebuildsAndKeepsTheRecords() {
    HadithReader r;
    // A bookmark file and a paging file with a value unlike what the fixture gives.
    r.reader.dir.write("/data/bookmark.ini", "[2_255]\r\n1=Throne@d1\r\n");
    r.reader.dir.write("/data/hadith/1/paging.ini", "[page]\r\n12=999\r\n");
    const std::string settings = r.reader.settings();
    r.prompter.answers = {PromptAnswer::No};
    r.window->mnRecompile->trigger();
    QCOMPARE(r.reader.dir.read("/data/hadith/1/paging.ini"), std::string("[page]\r\n12=999\r\n"));

    r.prompter.answers = {PromptAnswer::Yes};
    r.window->mnRecompile->trigger();
    QCOMPARE(r.prompter.shown.back().title, QString("Recompile Data"));
    const QString report = r.prompter.texts().back();
    QVERIFY2(report.contains("Rebuilt:\n  /data/hadith/1/paging.ini\n"), qPrintable(report));
    // The small folder holds a few verses only: the word index is kept as it is, and said so.
    QVERIFY2(report.contains("Not rebuilt: the word index: the text qur_a lacks verse"),
             qPrintable(report));
    QCOMPARE(r.reader.dir.read("/data/hadith/1/paging.ini"),
             std::string("[page]\r\n12=3\r\n13=4\r\n14=5\r\n15=7\r\n"));
    QCOMPARE(r.reader.dir.read("/data/bookmark.ini"), std::string("[2_255]\r\n1=Throne@d1\r\n"));
    QCOMPARE(r.reader.settings(), settings);
    // The progress bar is hidden again once the rebuild ends.
    QVERIFY(!r.window->ProgressBar1->isVisible());
  }
};

QALAMORA_UI_TEST_MAIN(LibraryCommandsTest)
#include "library_commands_test.moc"
