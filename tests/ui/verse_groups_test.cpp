// Groups through "Add to My Folder": a group must be chosen, a verse added
// shows at once, groups are renamed and deleted and a verse taken out; and
// "Go to Software Mark" finds the marked verse again; floats, notes and groups
// are found in the user folder window.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "storage/folder_ini.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_group.h"
#include "ui/dialogs/frm_open.h"
#include "ui/widgets/verse_tree.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// Collects each row's text in display order, so a test can compare the whole list as it stood at
// one moment; an empty list gives an empty list.
QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

}  // namespace

// Each slot builds its own ReaderWindow and writes any group.ini it needs, so no test relies on
// files left by another.
class VerseGroupsTest : public QObject {
  Q_OBJECT

 private slots:
  // With no group.ini there is no group to choose, so Command2 must only prompt, and a refused add
  // must not create the file.
  void addWithNoGroupSaysSo() {
    ReaderWindow r("2_255");
    r.driver.steps.push_back([](QDialog& d) {
      static_cast<frmGroup&>(d).Command2->click();
      // Closing the dialog from inside the step is what lets the menu trigger return.
      d.reject();
      return d.result();
    });
    r.window->mnGroup->trigger();
    QCOMPARE(r.prompter.texts(),
             QStringList{"Please choose a group first, or make one with New Group."});
    QVERIFY(!r.reader.dir.exists("/data/group.ini"));
  }

  // Group1 holds 2_153 and the window shows 2_255. After Command2 the list holds both, 153 first;
  // after row 0 is removed only 255 is left, in the list and in the file.
  void anAddedVerseShowsAtOnceAndCanBeTakenOut() {
    ReaderWindow r("2_255");
    r.reader.dir.writeIni("/data/group.ini",
                          {{"group1", {{"name", "Patience"}, {"verse", "2_153"}}}});
    // Filled inside the step while the dialog is open, and compared only after the trigger
    // returns.
    QStringList afterAdd, afterRemove;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmGroup&>(d);
      dialog.Command2->click();
      afterAdd = Rows(dialog.List1);
      // Row 0 is 2_153, not the verse just added, so this proves the selected row is removed
      // rather than the verse the window shows.
      dialog.List1->setCurrentRow(0);
      dialog.cmdRemoveVerse->click();
      afterRemove = Rows(dialog.List1);
      d.reject();
      return d.result();
    });
    r.window->mnAddGroup->trigger();
    QCOMPARE(afterAdd, (QStringList{"Ayat 153 Surah al-Baqarah", "Ayat 255 Surah al-Baqarah"}));
    QCOMPARE(afterRemove, QStringList{"Ayat 255 Surah al-Baqarah"});
    QCOMPARE(ReadIniValue(r.reader.folder, "/data/group.ini", "group1", "verse"),
             std::string("2_255"));
    QCOMPARE(r.prompter.texts(), (QStringList{"The verse was added to the Patience group.",
                                              "The verse was taken out of the Patience group."}));
  }

  void renameAndDeleteAGroup() {
    ReaderWindow r("2_255");
    r.reader.dir.writeIni("/data/group.ini",
                          {{"group1", {{"name", "Patience"}, {"verse", "2_153"}}},
                           {"group2", {{"name", "Mercy"}, {"verse", "0"}}}});
    QStringList names;
    // The brackets, which INI files use for section headers, must survive in the shown name
    // exactly as typed.
    r.prompter.inputs = {QString("Sabr [steadfast]")};
    // Consumed in order: No for the first delete click, Yes for the second.
    r.prompter.answers = {PromptAnswer::No, PromptAnswer::Yes};
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmGroup&>(d);
      dialog.cmdRename->click();
      // First the renamed current entry, then every entry left after the delete, so only group1
      // may be gone.
      names << dialog.Combo1->currentText();
      dialog.cmdDeleteGroup->click();  // answered No
      dialog.cmdDeleteGroup->click();  // answered Yes
      for (int i = 0; i < dialog.Combo1->count(); ++i) names << dialog.Combo1->itemText(i);
      d.reject();
      return d.result();
    });
    r.window->mnGroup->trigger();
    QCOMPARE(names, (QStringList{"Sabr [steadfast]", "Mercy"}));
    // The whole file is compared, so the deleted section may leave no line behind.
    QCOMPARE(r.reader.dir.read("/data/group.ini"),
             std::string("[group2]\r\nname=Mercy\r\nverse=0\r\n"));
    // The question uses the new name, so the rename must be in effect before delete asks.
    QCOMPARE(r.prompter.texts()[1],
             QString("Are you sure to delete the group Sabr [steadfast] and its list of verses?"));
  }

  // QuickRecall takes verse before surah: "255:2" moves to 2_255, which mngMark marks, and after
  // moving to 1_1 the go-to command must return there.
  void goToTheSoftwareMark() {
    ReaderWindow r("1_1");
    r.window->mnGotoMark->trigger();
    QCOMPARE(r.prompter.texts(),
             QStringList{"No verse is marked yet. Mark one with Software Marking."});
    QVERIFY(r.window->QuickRecall("255:2"));
    r.window->mngMark->trigger();
    QVERIFY(r.window->QuickRecall("1:1"));
    r.window->mnGotoMark->trigger();
    QCOMPARE(r.key(), std::string("2_255"));
  }

  // Each row gives a tree node id, the caption of the first row it lists, the key the open button
  // should move to, and whether Command2 is enabled there.
  void theFolderWindowOpensFloatsNotesAndGroupVerses_data() {
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("opened");
    // Floats and notes are deleted here too; a group's verse in the group window.
    QTest::addColumn<bool>("deletable");
    QTest::newRow("float") << "rootf"
                           << "Throne"
                           << "2_255" << true;
    // The listed caption is the text before the escaped line break of the stored note.
    QTest::newRow("note") << "rootn"
                          << "first line"
                          << "1_7" << true;
    QTest::newRow("group verse") << "ggroup1"
                                 << "Ayat 153 Surah al-Baqarah"
                                 << "2_153" << false;
  }
  void theFolderWindowOpensFloatsNotesAndGroupVerses() {
    QFETCH(QString, node);
    QFETCH(QString, caption);
    QFETCH(QString, opened);
    QFETCH(bool, deletable);
    ReaderWindow r("1_1");
    r.reader.dir.writeIni("/data/float.ini", {{"1", {{"topic", "Throne"}, {"verse", "2_255"}}}});
    r.reader.dir.writeIni("/data/notes.ini", {{"1_7", {{"1", "first line\\nsecond"}}}});
    r.reader.dir.writeIni("/data/group.ini",
                          {{"group1", {{"name", "Patience"}, {"verse", "2_153"}}}});
    QString shown;
    // Starts opposite the expected value, so a step that never runs cannot pass the comparison.
    bool canDelete = !deletable;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmOpen&>(d);
      emit dialog.TreeView1->itemClicked(dialog.TreeView1->Find(node.toStdString()), 0);
      shown = dialog.ListView1->topLevelItem(0)->text(0);
      canDelete = dialog.Command2->isEnabled();
      dialog.ListView1->setCurrentItem(dialog.ListView1->topLevelItem(0));
      // The step does not reject here: Command3 opens the selected row and must close the dialog
      // itself.
      dialog.Command3->click();
      return dialog.result();
    });
    r.window->mnFavorite->trigger();
    QCOMPARE(shown, caption);
    QCOMPARE(canDelete, deletable);
    QCOMPARE(QString::fromStdString(r.key()), opened);
  }

  // Enter in the tree shows the node's rows and nothing else; in the search
  // box it searches.
  void theFolderWindowsEnterKey() {
    // Built directly, not through a menu, so keys reach its widgets while the test keeps control;
    // the callback ignores the key it is given.
    ReaderWindow r("1_1");
    r.reader.dir.writeIni("/data/float.ini", {{"1", {{"topic", "Throne"}, {"verse", "2_255"}}}});
    frmOpen dialog(r.reader.folder, r.prompter, *r.window, [](const std::string&) {});
    dialog.TreeView1->setCurrentItem(dialog.TreeView1->Find("rootf"));
    QTest::keyClick(dialog.TreeView1, Qt::Key_Return);
    QCOMPARE(dialog.ListView1->topLevelItemCount(), 1);
    QVERIFY(r.prompter.shown.empty());
    dialog.Text1->setText("throne");
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    // Return in Text1 runs a search, and the count it reports is the only prompt shown.
    QCOMPARE(r.prompter.texts(), QStringList{"Search end with 0 results."});
  }
};

QALAMORA_UI_TEST_MAIN(VerseGroupsTest)
#include "verse_groups_test.moc"
