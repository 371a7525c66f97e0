// "Show History", "Extract Lookup", "My List" and "Search Kalimah in
// Al-Quran" through the main window's menu items.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_mujam_list.h"
#include "ui/dialogs/frm_search_kalimah.h"
#include "ui/main_window/lookup_tab.h"
#include "ui/main_window/word_index_panel.h"
#include "ui/widgets/tab_frame.h"

using namespace qalamora;
using test::FakeHtmlView;
using test::ReaderWindow;

namespace {

// "kataba" and "kutubun" under Kaf, "al-kitab" under Alif Lam, in the
// program's code page; "kataba" holds verse 1:1.
const std::string kKataba = "\xDF\xF3\xCA\xF3\xC8\xF3", kKutubun = "\xDF\xF5\xCA\xF5\xC8\xF1",
                  kAlKitab = "\xC7\xE1\xDF\xCA\xC7\xC8";
// The text the Search Kalimah tests type. The tests expect it to match the two entries of section
// 27, whose bare forms are equal, and not the entry of section 6.
const QString kKtb = QString::fromUtf8("\u0643\u062A\u0628");

// Writes the four word-index files into the reader's folder: the voweled forms, the bare forms
// (both entries of section 27 share one bare spelling, which is why a search later counts 2 words
// in 1 spelling), a position map giving k1 verse 1:1, and a saved list whose one entry is k1@27.
// Tests call it before triggering a menu item, because the dialogs read these files when they
// open.
void WriteWordIndex(const test::TempFolder& dir) {
  dir.writeIni("\\data\\mujam\\mujamtext.ini",
               {{"6", {{"a1", kAlKitab}}}, {"27", {{"k1", kKataba}, {"k2", kKutubun}}}});
  dir.writeIni(
      "\\data\\mujam\\mujamtextt.ini",
      {{"6", {{"a1", kAlKitab}}}, {"27", {{"k1", "\xDF\xCA\xC8"}, {"k2", "\xDF\xCA\xC8"}}}});
  dir.writeIni("\\data\\mujam\\maps.ini", {{"pos", {{"k1", "1:1,"}}}});
  dir.writeIni("/data/mujam/savelist.ini", {{"quran", {{"1", "k1@27"}}}});
}

// The word-index panel's view is a FakeHtmlView in these tests, so this cast lets a test read the
// list of files the panel was told to load.
FakeHtmlView* Fake(QWidget* view) { return static_cast<FakeHtmlView*>(view); }

}  // namespace

class ReaderToolsTest : public QObject {
  Q_OBJECT

 private slots:
  // QuickRecall first puts 1:1 into the history, so the menu item has an entry to show. Triggering
  // the item must switch SSTab1 to page 3, with that entry current in List2.
  void showHistoryBringsTheListForward() {
    ReaderWindow r("2_255");
    QVERIFY(r.window->QuickRecall("1:1"));
    QVERIFY(r.window->SSTab1->currentIndex() != 3);
    r.window->mnShowHistory->trigger();
    QCOMPARE(r.window->SSTab1->currentIndex(), 3);
    QCOMPARE(r.window->quran->List2->currentItem()->text(), QString("1:1 - Al-Quran View"));
  }

  // The menu item stays grey until a lookup has run. Command8 runs the typed lookup, and from then
  // on the item mirrors the state of Command10.
  void extractLookupIsTheExtractButton() {
    ReaderWindow r("1_1");
    QVERIFY(!r.window->mnExtractLookup->isEnabled());
    r.window->lookup->txtLookup->setText("1:1");
    r.window->lookup->Command8->click();
    QVERIFY(r.window->mnExtractLookup->isEnabled());
    // The No answer is consumed by the "Confirm Extract" prompt, so nothing is extracted and only
    // the prompt's title is checked.
    r.prompter.answers = {PromptAnswer::No};
    r.window->mnExtractLookup->trigger();
    QCOMPARE(r.prompter.shown.back().title, QString("Confirm Extract"));
    // The Makiyyah filter's tree cannot be extracted: button and item go grey together.
    r.window->mnFilterMak->trigger();
    QVERIFY(!r.window->lookup->Command10->isEnabled());
    QVERIFY(!r.window->mnExtractLookup->isEnabled());
  }

  void myListOpensTheChosenWordsVerses() {
    ReaderWindow r("2_255");
    WriteWordIndex(r.reader.dir);
    QStringList listed;
    // The step reads the first row of List1 while the modal dialog is open, then clicks Open. The
    // step's return value becomes the dialog's result.
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmMujamList&>(d);
      listed << dialog.List1->item(0)->text();
      dialog.cmdOpen->click();
      return dialog.result();
    });
    r.window->mnMyList->trigger();
    QCOMPARE(r.driver.opened, QStringList{"frmMujamList"});
    QCOMPARE(listed, QStringList{QString::fromUtf8("\u0643\u064E\u062A\u064E\u0628\u064E")});
    QVERIFY(r.window->mnmujamArab->isChecked());
    QVERIFY(!r.window->mujam->Frame8->isHidden());
    QCOMPARE(r.window->mujam->currentWordEntry(), std::string("k1@27"));
    QCOMPARE(Fake(r.window->mujam->WOW2Ctl2)->files.back(), r.reader.dir.root() + "/temp/muj2.htm");
  }

  // Pressing Return in the text field runs the search just as cmdSearch does. The tree is read
  // back with two spaces in front of each child, so spellings and their forms can be told apart in
  // one flat list.
  void searchKalimahGroupsFormsAndOpensOne() {
    ReaderWindow r("2_255");
    WriteWordIndex(r.reader.dir);
    QStringList tree;
    QString found;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmSearchKalimah&>(d);
      dialog.txtKalimah->setText(kKtb);
      QTest::keyClick(dialog.txtKalimah, Qt::Key_Return);
      found = dialog.lblFound->text();
      for (int i = 0; i < dialog.lstWords->topLevelItemCount(); ++i) {
        QTreeWidgetItem* spelling = dialog.lstWords->topLevelItem(i);
        tree << spelling->text(0);
        for (int j = 0; j < spelling->childCount(); ++j) tree << "  " + spelling->child(j)->text(0);
      }
      // Open on a spelling of two forms goes to its first form; open again opens it.
      dialog.cmdOpen->click();
      dialog.cmdOpen->click();
      return dialog.result();
    });
    r.window->mnSearchKalimah->trigger();
    QCOMPARE(r.driver.opened, QStringList{"frmSearchKalimah"});
    // The two words are k1 and k2. They count as 1 spelling because their bare forms are the same.
    QCOMPARE(found, QString("2 word(s) in 1 spelling(s)"));
    // al-kitab holds the letters, but not one after another: not listed.
    QCOMPARE(tree,
             (QStringList{kKtb, "  " + QString::fromUtf8("\u0643\u064E\u062A\u064E\u0628\u064E"),
                          "  " + QString::fromUtf8("\u0643\u064F\u062A\u064F\u0628\u064C")}));
    QCOMPARE(r.window->mujam->currentWordEntry(), std::string("k1@27"));
    QVERIFY(!r.window->mujam->Frame8->isHidden());
  }

  // Two refused inputs come first, and each raises the same prompt. Then comes a text that passes
  // the check but that no entry holds: it reports the "no word" message, leaves the tree empty and
  // keeps Open disabled.
  void searchKalimahRefusesWhatIsNoArabicWord() {
    ReaderWindow r("2_255");
    WriteWordIndex(r.reader.dir);
    QString found;
    int rows = -1;
    bool canOpen = true;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmSearchKalimah&>(d);
      for (const QString& typed : {QString("kitab"), QString::fromUtf8("\u4e2d")}) {
        dialog.txtKalimah->setText(typed);
        dialog.cmdSearch->click();
      }
      dialog.txtKalimah->setText(QString::fromUtf8("\u0628\u0628"));
      dialog.cmdSearch->click();
      found = dialog.lblFound->text();
      rows = dialog.lstWords->topLevelItemCount();
      canOpen = dialog.cmdOpen->isEnabled();
      dialog.cmdClose->click();
      return dialog.result();
    });
    r.window->mnSearchKalimah->trigger();
    QCOMPARE(found, QString("No word of the index holds it."));
    QCOMPARE(rows, 0);
    QVERIFY(!canOpen);
    // There are exactly two prompts, one for each refused input. An accepted search that finds
    // nothing reports in lblFound, not through the prompter.
    QCOMPARE(r.prompter.texts(),
             (QStringList{"Please type one Arabic word: letters, with or without vowel marks, and "
                          "no space or other character.",
                          "Please type one Arabic word: letters, with or without vowel marks, and "
                          "no space or other character."}));
    // Nothing was opened, so the word-index frame stays hidden.
    QVERIFY(r.window->mujam->Frame8->isHidden());
  }
};

QALAMORA_UI_TEST_MAIN(ReaderToolsTest)
#include "reader_tools_test.moc"
