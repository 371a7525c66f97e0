// The word index panel: switched on and off, a group listed, a word's verses
// opened, a verse popped up, and the reader's own word list.
#include "ui/main_window/word_index_panel.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include "storage/folder_ini.h"
#include "support/hadith_fixture.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_in_action.h"
#include "ui/dialogs/frm_mujam_list.h"
#include "ui/main_window/hadith_tab.h"
#include "ui/widgets/hadith_node_tree.h"
#include "wordindex/word_index_files.h"

using namespace qalamora;
using test::FakeHtmlView;
using test::ReaderWindow;

namespace {

// "bism" in the program's code page, as the Arabic text of verse 1:1 holds it.
const std::string kBism = "\xC8\xD3\xE3";

// Two words of "Alif Maad"; the first holds verse 1:1 and 255:2.
void WriteWordIndex(const test::TempFolder& dir) {
  dir.writeIni("\\data\\mujam\\mujamtext.ini",
               {{"2", {{"a1", "\xC7\xE1\xE1\xE5"}, {"a2", "NAME"}}}});
  dir.writeIni("\\data\\mujam\\mujamtextt.ini", {{"2", {{"a1", "lah"}, {"a2", kBism}}}});
  dir.writeIni("\\data\\mujam\\maps.ini", {{"pos", {{"a1", "1:1,255:2,"}, {"a2", "1:1,"}}}});
  dir.writeIni("/data/mujam/chaps.ini", {{"surah", {{"1", "Opening"}, {"2", "Cow"}}}});
  dir.writeIni("/data/translation/qurc.ini",
               {{"1", {{"1_1", kBism + " \xC7\xE1\xE1\xE5"}}}, {"2", {{"2_255", "allah no god"}}}});
}

FakeHtmlView* Fake(QWidget* view) { return static_cast<FakeHtmlView*>(view); }

}  // namespace

class WordIndexPanelTest : public QObject {
  Q_OBJECT

 private slots:
  // A new window has the panel hidden and its group list filled: 32 groups, "Alif Maad" first with
  // data 2 and "Ya" last with data 33. Nothing is listed until a group is chosen.
  void startsHiddenWithGroupsAndStartText() {
    ReaderWindow r("1_1");
    WordIndexPanel* panel = r.window->mujam;
    QVERIFY(panel->Frame8->isHidden());
    QCOMPARE(panel->Combo2->count(), 32);
    QCOMPARE(panel->Combo2->currentText(), QString("Alif Maad"));
    QCOMPARE(panel->Combo2->currentData().toInt(), 2);
    QCOMPARE(panel->Combo2->itemText(31), QString("Ya"));
    QCOMPARE(panel->Combo2->itemData(31).toInt(), 33);
    // The verse view has received exactly one string, the start text, and the list view has loaded
    // no file.
    QCOMPARE(Fake(panel->WOW2Ctl2)->strings,
             std::vector<std::string>{std::string(kMujamStartText)});
    QVERIFY(Fake(panel->WOW2Ctl1)->files.empty());
  }

  void menuItemSwitchesThePanel() {
    ReaderWindow r("1_1");
    // The window is shown here because isVisible() is false for any widget of a hidden window, and
    // the checks below depend on it.
    r.window->show();
    r.window->mnmujamArab->trigger();
    QVERIFY(r.window->mujam->Frame8->isVisible());
    QVERIFY(!r.window->quran->Frame2->isVisible());  // nothing of it shows through the panel
    QVERIFY(r.window->mnmujamArab->isChecked());
    // While the panel is on, the caption ends with the panel's name instead of the verse.
    QCOMPARE(r.window->windowTitle(),
             QString("Qalamora (Quran and Hadith Study Reader) v. 7 - Kalimora"));
    // The panel's own button switches it off again and unchecks the menu item that switched it on.
    r.button("BtnMujam")->click();
    QVERIFY(!r.window->mujam->Frame8->isVisible());
    QVERIFY(r.window->quran->Frame2->isVisible());
    QVERIFY(!r.window->mnmujamArab->isChecked());
    // The Quran tab's caption again, as a return to the tab sets it.
    QCOMPARE(r.window->windowTitle(),
             QString("Qalamora (Quran and Hadith Study Reader) v. 7 - Surah  al-Fatihah 1:1"));
  }

  void showingAVerseSwitchesThePanelOff() {
    ReaderWindow r("1_1");
    r.window->show();
    r.window->mnmujamArab->trigger();
    // QuickRecall returns true when it finds and shows the verse. Showing a verse this way also
    // closes the panel and unchecks its menu item.
    QVERIFY(r.window->QuickRecall("255:2"));
    QVERIFY(!r.window->mujam->Frame8->isVisible());
    QVERIFY(!r.window->mnmujamArab->isChecked());
  }

  void openingAKitabSwitchesThePanelOff() {
    ReaderWindow r("1_1");
    test::WriteHadithFixture(r.reader.dir);
    r.window->show();
    // Queues a Yes for a question that opening the hadith library may ask.
    r.prompter.answers.push_back(PromptAnswer::Yes);
    r.window->mnOpenHadith->trigger();
    // The panel is switched on only after the hadith tab is open, so the kitab click below is what
    // closes it.
    r.window->mnmujamArab->trigger();
    HadithNodeTree* books = r.window->hadith->TreeView3;
    QTreeWidgetItem* kitab = books->Find("1_1");
    QVERIFY(kitab);
    // Emitting the signal stands in for a mouse click on the kitab's tree item.
    emit books->itemClicked(kitab, 0);
    QVERIFY(!r.window->mujam->Frame8->isVisible());
    QVERIFY(!r.window->mnmujamArab->isChecked());
    QVERIFY(r.window->hadith->wowCHadith->isVisible());
  }

  void groupListedThenAWordsVersesThenAVerse() {
    ReaderWindow r("1_1");
    WriteWordIndex(r.reader.dir);
    r.window->show();
    r.window->mnmujamArab->trigger();
    WordIndexPanel* panel = r.window->mujam;
    int progressSteps = 0;
    // Counts every value change of the progress bar while the group is listed.
    connect(r.window->ProgressBar1, &QProgressBar::valueChanged, this,
            [&](int) { ++progressSteps; });
    // Index 0 is "Alif Maad", group 2. Its list goes to muj1.htm, and the frame's title counts the
    // two words written by WriteWordIndex.
    emit panel->Combo2->activated(0);
    const std::string root = r.reader.dir.root();
    QCOMPARE(Fake(panel->WOW2Ctl1)->files, std::vector<std::string>{root + "/temp/muj1.htm"});
    QCOMPARE(panel->Frame5->title(), QString("2 Word List"));
    // The bar's value changes twice for this two-word group, and the bar is hidden afterwards. The
    // label keeps the last text it was given.
    QCOMPARE(progressSteps, 2);
    QCOMPARE(r.window->Label8->text(), QString("100%, please wait..."));
    QVERIFY(r.window->ProgressBar1->isHidden());
    // Each word links as "?key@group"; a2's link text is its mujamtext.ini value.
    QVERIFY(r.reader.dir.read("/temp/muj1.htm").find("<a href=?a2@2>NAME</a>") !=
            std::string::npos);

    // A word link opens the word's verses and makes it the word to highlight.
    QVERIFY(Fake(panel->WOW2Ctl1)->Click("file://" + root + "/temp/muj1.htm?a2@2"));
    QCOMPARE(Fake(panel->WOW2Ctl2)->files, std::vector<std::string>{root + "/temp/muj2.htm"});
    QCOMPARE(r.window->quran->session().currentWord, kBism);
    QCOMPARE(panel->currentWordEntry(), std::string("a2@2"));
    const std::string verses = r.reader.dir.read("/temp/muj2.htm");
    // a2's only verse in maps.ini, "1:1", becomes the link query of its line.
    QVERIFY(verses.find("<a href=?1:1>...<span") != std::string::npos);

    // A verse link pops the verse up with the word highlighted.
    QString caption;
    // This step runs when the next dialog opens. It reads the popup's caption and closes the popup
    // as rejected.
    r.driver.steps.push_back([&](QDialog& d) {
      caption = static_cast<frmInAction&>(d).Frame1->title();
      return int(QDialog::Rejected);
    });
    // Clicking the verse link opens exactly one frmInAction. The verse page muj3.htm underlines
    // the current word.
    QVERIFY(Fake(panel->WOW2Ctl2)->Click("file://" + root + "/temp/muj2.htm?1:1"));
    QCOMPARE(r.driver.opened, QStringList{"frmInAction"});
    QCOMPARE(caption, QString("1 : al-Fatihah"));
    QVERIFY(r.reader.dir.read("/temp/muj3.htm").find("<u>" + kBism + "</u>") != std::string::npos);
    // Unlike QuickRecall, the popup leaves the panel on.
    QVERIFY(panel->Frame8->isVisible());
  }

  void savedWordsAreKeptOnceAndOpenedAgain() {
    ReaderWindow r("1_1");
    WriteWordIndex(r.reader.dir);
    WordIndexPanel* panel = r.window->mujam;
    // Adding is enabled only once a word's verses have been listed.
    QVERIFY(!panel->mnMujamAdd->isEnabled());  // no word on show yet
    panel->CreateVerseList("a1@2");
    panel->CreateVerseList("a2@2");
    // The second add of the same entry, a2@2, is refused with an "Already Found" prompt. So
    // savelist.ini holds it once, under key "1" of section "quran".
    panel->mnMujamAdd->trigger();
    panel->mnMujamAdd->trigger();
    QCOMPARE(r.prompter.texts(), QStringList({"Current index has been save into your mujam list.",
                                              "This index was already found in your saved list."}));
    QCOMPARE(r.prompter.shown[1].title, QString("Already Found"));
    QCOMPARE(ReadIniValue(r.reader.folder, "/data/mujam/savelist.ini", "quran", "1"),
             std::string("a2@2"));

    QStringList listed;
    // When the saved-list dialog opens, this step collects the texts it lists and presses Open.
    r.driver.steps.push_back([&](QDialog& d) {
      auto& list = static_cast<frmMujamList&>(d);
      for (int i = 0; i < list.List1->count(); ++i) listed << list.List1->item(i)->text();
      list.cmdOpen->click();
      return list.result();
    });
    // Switching to a1@2 first means the check below can only pass if opening from the list brings
    // a2@2 back.
    panel->CreateVerseList("a1@2");
    panel->mnMujamManage->trigger();
    // The list shows the word's mujamtext.ini text, not its key.
    QCOMPARE(listed, QStringList{"NAME"});
    QCOMPARE(panel->currentWordEntry(), std::string("a2@2"));
    QCOMPARE(r.window->quran->session().currentWord, kBism);
  }
};

QALAMORA_UI_TEST_MAIN(WordIndexPanelTest)
#include "word_index_panel_test.moc"
