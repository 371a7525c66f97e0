// Groups through "Add to My Folder": a group must be chosen, a verse added
// shows at once, groups are renamed and deleted and a verse taken out; and
// "Go to Software Mark" finds the marked verse again.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_group.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

}  // namespace

class VerseGroupsTest : public QObject {
  Q_OBJECT

 private slots:
  void addWithNoGroupSaysSo() {
    ReaderWindow r("2_255");
    r.driver.steps.push_back([](QDialog& d) {
      static_cast<frmGroup&>(d).Command2->click();
      d.reject();
      return d.result();
    });
    r.window->mnGroup->trigger();
    QCOMPARE(r.prompter.texts(),
             QStringList{"Please choose a group first, or make one with New Group."});
    QVERIFY(!r.reader.dir.exists("/data/group.ini"));
  }

  void anAddedVerseShowsAtOnceAndCanBeTakenOut() {
    ReaderWindow r("2_255");
    r.reader.dir.writeIni("/data/group.ini",
                          {{"group1", {{"name", "Patience"}, {"verse", "2_153"}}}});
    QStringList afterAdd, afterRemove;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmGroup&>(d);
      dialog.Command2->click();
      afterAdd = Rows(dialog.List1);
      dialog.List1->setCurrentRow(0);
      dialog.cmdRemoveVerse->click();
      afterRemove = Rows(dialog.List1);
      d.reject();
      return d.result();
    });
    r.window->mnAddGroup->trigger();
    QCOMPARE(afterAdd, (QStringList{"Ayat 153 Surah al-Baqarah", "Ayat 255 Surah al-Baqarah"}));
    QCOMPARE(afterRemove, QStringList{"Ayat 255 Surah al-Baqarah"});
    QCOMPARE(r.reader.folder.ReadIniValue("/data/group.ini", "group1", "verse"),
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
    r.prompter.inputs = {QString("Sabr [steadfast]")};
    r.prompter.answers = {PromptAnswer::No, PromptAnswer::Yes};
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmGroup&>(d);
      dialog.cmdRename->click();
      names << dialog.Combo1->currentText();
      dialog.cmdDeleteGroup->click();  // answered No
      dialog.cmdDeleteGroup->click();  // answered Yes
      for (int i = 0; i < dialog.Combo1->count(); ++i) names << dialog.Combo1->itemText(i);
      d.reject();
      return d.result();
    });
    r.window->mnGroup->trigger();
    QCOMPARE(names, (QStringList{"Sabr [steadfast]", "Mercy"}));
    QCOMPARE(r.reader.dir.read("/data/group.ini"),
             std::string("[group2]\r\nname=Mercy\r\nverse=0\r\n"));
    QCOMPARE(r.prompter.texts()[1],
             QString("Are you sure to delete the group Sabr [steadfast] and its list of verses?"));
  }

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
};

QALAMORA_UI_TEST_MAIN(VerseGroupsTest)
#include "verse_groups_test.moc"
