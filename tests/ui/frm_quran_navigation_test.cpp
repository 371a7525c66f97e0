// The main window's ways to a verse: start-up, the go-to controls, the quick
// recall, previous/next, the trees and the history list.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "storage/software_info.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_goto.h"
#include "ui/widgets/fitted_label.h"
#include "ui/widgets/tab_frame.h"
#include "ui/widgets/verse_box.h"
#include "ui/widgets/verse_tree.h"

using namespace qalamora;
using test::ReaderWindow;
using test::TempFolder;

namespace {

// Returns the key stored under Qt::UserRole in column 0 of the tree's current item, such as
// "2_255". With nothing current it returns an empty string, so a missing selection fails a
// comparison instead of crashing.
QString Selected(const VerseTree* tree) {
  return tree->currentItem() ? tree->currentItem()->data(0, Qt::UserRole).toString() : QString();
}

// Collects the history list's entry texts from top to bottom. The tests below expect the oldest
// verse first, for example "2:255 - Al-Quran View" before "1:1 - Al-Quran View".
QStringList History(const frmQuran& window) {
  QStringList entries;
  for (int i = 0; i < window.quran->List2->count(); ++i)
    entries << window.quran->List2->item(i)->text();
  return entries;
}

}  // namespace

// Each slot builds its own ReaderWindow, so no state passes from one test to the next. Each slot
// ending in _data feeds rows through QFETCH to the slot of the same name without the suffix.
class FrmQuranNavigationTest : public QObject {
  Q_OBJECT

 private slots:
  // Keys are surah_verse. An empty navjuz stores no setting at all, and both "0" and "" leave the
  // surah directory on; only "1" selects the juz one. "2_999" has the shape of a key but names no
  // verse, so start-up falls back to 1_1.
  void startUp_data() {
    QTest::addColumn<QString>("savedVerse");
    QTest::addColumn<QString>("navjuz");
    QTest::addColumn<QString>("expectedKey");
    QTest::newRow("saved verse") << "2_255"
                                 << "0"
                                 << "2_255";
    QTest::newRow("never saved opens on 1_1") << ""
                                              << ""
                                              << "1_1";
    QTest::newRow("not a verse key opens on 1_1") << "2_999"
                                                  << ""
                                                  << "1_1";
    QTest::newRow("juz directory remembered") << "2_255"
                                              << "1"
                                              << "2_255";
  }
  void startUp() {
    QFETCH(QString, savedVerse);
    QFETCH(QString, navjuz);
    QFETCH(QString, expectedKey);
    test::SettingValues config;
    // Only a non-empty value is stored, so the "never saved" row runs with the setting absent
    // rather than set to an empty string.
    if (!navjuz.isEmpty()) config.push_back({Setting::kNavJuz, navjuz.toStdString()});
    ReaderWindow r(savedVerse.toStdString(), config);

    QCOMPARE(QString::fromStdString(r.key()), expectedKey);
    // Both trees select the start-up verse, whichever of them is the visible one.
    QCOMPARE(Selected(r.window->quran->TreeView1), expectedKey);
    QCOMPARE(Selected(r.window->quran->TreeView5), expectedKey);
    // The two menu checks and the two tab controls must flip together. With navjuz "1" the juz
    // tree (TreeView5) is checked and shown; otherwise the surah tree (TreeView1) is.
    const bool juz = navjuz == "1";
    QCOMPARE(r.window->mnJuzDir->isChecked(), juz);
    QCOMPARE(r.window->mnSurahDir->isChecked(), !juz);
    QCOMPARE(r.window->SSTab1->isControlShown(r.window->quran->TreeView5), juz);
    QCOMPARE(r.window->SSTab1->isControlShown(r.window->quran->TreeView1), !juz);
    QCOMPARE(r.window->SSTab1->currentIndex(), 0);
    // Combo1 lists all 114 surahs and starts on the first one, whatever verse is shown.
    QCOMPARE(r.window->quran->Combo1->count(), 114);
    QCOMPARE(r.window->quran->Combo1->currentIndex(), 0);
    QCOMPARE(r.window->quran->TreeView1->topLevelItemCount(), 114);

    // The page was written and shown, and the verse went into the history.
    QCOMPARE(r.verseView->files, std::vector<std::string>{r.reader.dir.root() + "/temp/wow1.htm"});
    // The file is checked on disk as well as in the view's record, so a path handed to the view
    // but never written fails here.
    QVERIFY(r.reader.dir.exists("/temp/wow1.htm"));
    // The caption puts the verse before the surah, so key 2_255 reads "Surah al-Baqarah 255:2".
    // The group box pads it with two spaces on each side. The window title is the software name,
    // then " - ", then the same padded caption.
    const QString described =
        expectedKey == "2_255" ? "Surah al-Baqarah 255:2" : "Surah al-Fatihah 1:1";
    QCOMPARE(r.window->quran->Frame2->title(), "  " + described + "  ");
    QCOMPARE(r.window->windowTitle(), QString::fromStdString(GetSoftwareInfo("softwarename")) +
                                          " - " + "  " + described + "  ");
    // The history text is the key with its underscore turned into a colon: "2_255" becomes "2:255
    // - Al-Quran View". Start-up adds exactly one entry.
    QCOMPARE(History(*r.window),
             QStringList{QString(expectedKey).replace('_', ':') + " - Al-Quran View"});
  }

  void theVersePageHoldsTheChosenTexts() {
    ReaderWindow r("2_255");
    const std::string page = r.reader.dir.read("/temp/wow1.htm");
    // The byte string below is searched for raw, not converted, so the page must declare the
    // windows-1256 charset for it to be read as written.
    QVERIFY(page.find("charset=windows-1256") != std::string::npos);
    QVERIFY(page.find("\xC7\xE1\xE1\xE5") != std::string::npos);
    QVERIFY(page.find("Allah - there is no deity") != std::string::npos);
  }

  // Combo1 index 1 is al-Baqarah, whose 286 verses make 1 and 286 the edges; 0 and 287 fall just
  // outside. The empty verse is checked before the surah, and index -1 means no surah is chosen. A
  // row with an empty message expects a move; otherwise it expects no key.
  void go_data() {
    QTest::addColumn<QString>("verse");
    QTest::addColumn<int>("surahIndex");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expectedKey");
    QTest::newRow("empty verse") << "" << 1 << "Sorry, your verse is null"
                                 << "No verse specified"
                                 << "";
    QTest::newRow("no surah") << "5" << -1 << "Please select a surah."
                              << "No Surah Specified"
                              << "";
    // The box keeps digits only, so letters never reach the number check.
    QTest::newRow("letters left out") << "5x" << 1 << ""
                                      << ""
                                      << "2_5";
    QTest::newRow("zero") << "0" << 1 << "Sorry, your verse is out of range of Surah al-Baqarah!"
                          << "No Such Verse"
                          << "";
    QTest::newRow("past the end") << "287" << 1
                                  << "Sorry, your verse is out of range of Surah al-Baqarah!"
                                  << "No Such Verse"
                                  << "";
    QTest::newRow("a verse") << "5" << 1 << ""
                             << ""
                             << "2_5";
    QTest::newRow("last verse") << "286" << 1 << ""
                                << ""
                                << "2_286";
  }
  // On success no prompt appears, the key and the surah tree both move, and a second page is
  // written. When a check fails, exactly one exclamation prompt is shown, 1_1 stays current and
  // the view keeps only its start-up page.
  void go() {
    QFETCH(QString, verse);
    QFETCH(int, surahIndex);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, expectedKey);
    ReaderWindow r("1_1");
    // The surah is chosen before the verse text is set, and Command1 reads both together when
    // clicked.
    r.window->quran->Combo1->setCurrentIndex(surahIndex);
    r.window->quran->Text1->setText(verse);
    r.window->quran->Command1->click();
    if (message.isEmpty()) {
      QVERIFY(r.prompter.shown.empty());
      QCOMPARE(QString::fromStdString(r.key()), expectedKey);
      QCOMPARE(Selected(r.window->quran->TreeView1), expectedKey);
      QCOMPARE(r.verseView->files.size(), size_t{2});
    } else {
      QCOMPARE(r.prompter.shown.size(), size_t{1});
      QCOMPARE(r.prompter.shown[0].text, message);
      QCOMPARE(r.prompter.shown[0].title, title);
      QCOMPARE(r.prompter.shown[0].icon, PromptIcon::Exclamation);
      QCOMPARE(r.key(), std::string("1_1"));
      QCOMPARE(r.verseView->files.size(), size_t{1});
    }
  }

  // Verse 5 of surah 2 lies in the stretch 1-141 of Juz 1, so the label gives the juz path even
  // though the window starts in surah mode.
  void goNamesThePathInTheJuzTree() {
    ReaderWindow r("1_1");
    r.window->quran->Combo1->setCurrentIndex(1);
    r.window->quran->Text1->setText("5");
    r.window->quran->Command1->click();
    QCOMPARE(r.window->quran->Label1->text(),
             QString("Navigate: Juz 1 > al-Baqarah (1-141) > Verse 5"));
  }

  // Typing "a1b2 -3" drops the letters, the space and the minus and keeps "123". Backspace must
  // still reach the box and delete the last digit.
  void verseBoxTakesDigitsAndBackspaceOnly() {
    ReaderWindow r;
    r.window->quran->Text1->setFocus();
    QTest::keyClicks(r.window->quran->Text1, "a1b2 -3");
    QCOMPARE(r.window->quran->Text1->text(), QString("123"));
    QTest::keyClick(r.window->quran->Text1, Qt::Key_Backspace);
    QCOMPARE(r.window->quran->Text1->text(), QString("12"));
  }

  // X11 gives Delete, Escape and Ctrl shortcuts control characters as their
  // text; the events here carry them as X11 sends them.
  void verseBoxKeepsControlKeysAndShortcuts() {
    ReaderWindow r;
    VerseBox* box = r.window->quran->Text1;
    box->setFocus();
    QTest::keyClicks(box, "1234");
    // With the cursor at 0, Delete removes the leading "1" of "1234", leaving "234".
    box->setCursorPosition(0);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Delete, QChar(0x7f), Qt::NoModifier);
    QCOMPARE(box->text(), QString("234"));
    // Ctrl+A selects all of "234", so the Ctrl+V below replaces the selection instead of inserting
    // into it.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_A, QChar(0x01), Qt::ControlModifier);
    QCOMPARE(box->selectedText(), QString("234"));
    QGuiApplication::clipboard()->setText(QStringLiteral("7a8 -9"));
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QChar(0x16), Qt::ControlModifier);
    QCOMPARE(box->text(), QString("789"));  // pasted text keeps its digits
  }

  // frmGoto is built on the live window and prompter. Escape arrives with its control character
  // 0x1b as its text. The verse box must let it through to the dialog, which then closes with
  // Rejected.
  void escapeInTheGotoVerseBoxClosesTheDialog() {
    ReaderWindow r;
    frmGoto dialog(r.prompter, *r.window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.Text1->setFocus();
    QTest::sendKeyEvent(QTest::Click, dialog.Text1, Qt::Key_Escape, QChar(0x1b), Qt::NoModifier);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  // The input is verse:surah, where the surah is a number or a name; in this data "34:yaasin" maps
  // to 36_34. "x:2" has a valid surah but a verse that is not a number, and it is reported as out
  // of range of surah 2, not as unreadable. Text with no colon gives the not-understood message.
  void quickRecall_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedKey");
    QTest::addColumn<QString>("message");
    QTest::newRow("verse of a named surah") << "34:yaasin"
                                            << "36_34"
                                            << "";
    QTest::newRow("verse of a numbered surah") << "34:18"
                                               << "18_34"
                                               << "";
    QTest::newRow("first verse by name") << "1:al-fatihah"
                                         << "1_1"
                                         << "";
    QTest::newRow("out of range") << "300:2"
                                  << ""
                                  << "Sorry, your verse is out of range of Surah al-Baqarah!";
    QTest::newRow("unknown name") << "1:xyz"
                                  << ""
                                  << "Surah name or surah number could not be understood.";
    QTest::newRow("no colon") << "255"
                              << ""
                              << "Surah name or surah number could not be understood.";
    QTest::newRow("verse not a number") << "x:2"
                                        << ""
                                        << "Sorry, your verse is out of range of Surah al-Baqarah!";
    QTest::newRow("a character the code page lacks")
        << QString::fromUtf8("1:\xE2\x82\xAC\xE2\x9C\x93") << ""
        << "Surah name or surah number could not be understood.";
  }
  // The recall link always opens an input prompt first, shown[0]. The prompter's inputs queue
  // supplies the typed answer. On success that prompt is the only one. On failure exactly one
  // further message follows, and the start-up verse and its single page stay.
  void quickRecall() {
    QFETCH(QString, typed);
    QFETCH(QString, expectedKey);
    QFETCH(QString, message);
    ReaderWindow r("2_255");
    r.prompter.inputs = {typed};
    // Emitting linkActivated directly reaches the label's handler without a rendered link.
    emit r.window->quran->Label5->linkActivated(QStringLiteral("recall"));
    QCOMPARE(r.prompter.shown[0].kind, test::Shown::Kind::Input);
    QCOMPARE(r.prompter.shown[0].title, QString("Quick Verse Recall"));
    QCOMPARE(r.prompter.shown[0].text, QString("Please enter a lookup command, for example: 34:18 "
                                               "or 34:yaasin to recall verse 18 of surah "
                                               "yaasin. [34:yaasin]"));
    if (message.isEmpty()) {
      QCOMPARE(QString::fromStdString(r.key()), expectedKey);
      QCOMPARE(r.prompter.shown.size(), size_t{1});
      QCOMPARE(Selected(r.window->quran->TreeView1), expectedKey);
    } else {
      QCOMPARE(r.key(), std::string("2_255"));
      QCOMPARE(r.prompter.texts(), QStringList{message});
      QCOMPARE(r.verseView->files.size(), size_t{1});
    }
  }

  // std::nullopt in the inputs queue is a cancelled input box. The key stays, and no message
  // follows the one prompt.
  void cancelledQuickRecallDoesNothing() {
    ReaderWindow r("2_255");
    r.prompter.inputs = {std::nullopt};
    emit r.window->quran->Label5->linkActivated(QStringLiteral("recall"));
    QCOMPARE(r.key(), std::string("2_255"));
    QCOMPARE(r.prompter.shown.size(), size_t{1});
  }

  // Command3 and Command4 move one verse back and forward within the surah. They are disabled at
  // verse 1 and at the last verse, 286 for surah 2. PreviousVerse and NextVerse, called directly,
  // keep the same bounds, so NextVerse at 2_286 leaves the key alone.
  void verseButtonsAtTheEdgesOfASurah() {
    ReaderWindow r("2_1");
    QVERIFY(!r.window->quran->Command3->isEnabled());
    QVERIFY(r.window->quran->Command4->isEnabled());
    r.window->quran->Command3->click();  // disabled: nothing
    QCOMPARE(r.key(), std::string("2_1"));
    r.window->quran->Command4->click();
    QCOMPARE(r.key(), std::string("2_2"));
    QVERIFY(r.window->quran->Command3->isEnabled() && r.window->quran->Command4->isEnabled());
    r.window->quran->PreviousVerse();
    QCOMPARE(r.key(), std::string("2_1"));
    // QuickRecall returns true when it moves; "286:2" is verse 286 of surah 2.
    QVERIFY(r.window->QuickRecall("286:2"));
    QVERIFY(r.window->quran->Command3->isEnabled());
    QVERIFY(!r.window->quran->Command4->isEnabled());
    r.window->quran->NextVerse();  // past the last verse nothing moves
    QCOMPARE(r.key(), std::string("2_286"));
  }

  // In juz mode, 2_141 is the last verse of the stretch al-Baqarah (1-141), so Next is disabled.
  // Switching to the surah directory re-evaluates the buttons against the whole surah, where verse
  // 142 follows.
  void inJuzModeTheButtonsStopAtTheStretch() {
    ReaderWindow r("2_141", {{Setting::kNavJuz, "1"}});
    QVERIFY(r.window->quran->Command3->isEnabled());
    QVERIFY(!r.window->quran->Command4->isEnabled());
    r.window->SurahDirectory();
    QVERIFY(r.window->quran->Command4->isEnabled());
  }

  // Command5 goes to the next surah and Command2 to the previous one. Both land on verse 1 and
  // wrap at the ends: 1 back to 114, and 114 forward to 1. From 2_255, "previous" gives 1_1, not
  // the start of surah 2.
  void surahsWrapAround_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("expectedKey");
    QTest::newRow("before the first comes the last") << "1_5" << false << "114_1";
    QTest::newRow("after the last comes the first") << "114_3" << true << "1_1";
    QTest::newRow("next") << "2_255" << true << "3_1";
    QTest::newRow("previous") << "2_255" << false << "1_1";
  }
  void surahsWrapAround() {
    QFETCH(QString, start);
    QFETCH(bool, next);
    QFETCH(QString, expectedKey);
    ReaderWindow r(start.toStdString());
    (next ? r.window->quran->Command5 : r.window->quran->Command2)->click();
    QCOMPARE(QString::fromStdString(r.key()), expectedKey);
    QCOMPARE(Selected(r.window->quran->TreeView1), expectedKey);
    QVERIFY(!r.window->quran->Command3->isEnabled());  // verse 1: no previous verse
  }

  // Clicking a surah node ("root2") shows nothing and writes no page. Clicking a verse node moves
  // to it and mirrors the selection into the juz tree. In the juz tree a stretch node
  // ("j1_root_2") only updates the label, and a verse node moves; 2_150 belongs to the 142-252
  // stretch of Juz 2.
  void treeClicks() {
    ReaderWindow r("1_1");
    VerseTree* surahs = r.window->quran->TreeView1;
    emit surahs->itemClicked(surahs->Find("root2"), 0);  // a surah node shows nothing
    QCOMPARE(r.key(), std::string("1_1"));
    QCOMPARE(r.verseView->files.size(), size_t{1});
    emit surahs->itemClicked(surahs->Find("2_7"), 0);
    QCOMPARE(r.key(), std::string("2_7"));
    // The surah-mode label has two spaces before the verse number, while the juz form has one;
    // both are matched exactly.
    QCOMPARE(r.window->quran->Label1->text(), QString("Navigate: 2-al-Baqarah > Verse  7"));
    QCOMPARE(Selected(r.window->quran->TreeView5), QString("2_7"));

    VerseTree* juz = r.window->quran->TreeView5;
    emit juz->itemClicked(juz->Find("j1_root_2"), 0);  // a stretch: the label only
    QCOMPARE(r.window->quran->Label1->text(), QString("Navigate: Juz 1 > al-Baqarah (1-141)"));
    QCOMPARE(r.key(), std::string("2_7"));
    emit juz->itemClicked(juz->Find("2_150"), 0);
    QCOMPARE(r.key(), std::string("2_150"));
    QCOMPARE(r.window->quran->Label1->text(),
             QString("Navigate: Juz 2 > al-Baqarah (142-252) > Verse 150"));
  }

  // The label names every verse moved to, and shows its whole text in the
  // design-time width.
  void navigationLabelFollowsEveryMoveWhole() {
    ReaderWindow r("2_252");
    // The window is shown so the label has its laid-out width for the fit check at the end.
    r.window->show();
    QLabel* label = r.window->quran->Label1;
    QCOMPARE(label->text(), QString("Navigate: 2-al-Baqarah > Verse  252"));  // the start-up verse
    r.window->quran->Command4->click();
    QCOMPARE(label->text(), QString("Navigate: 2-al-Baqarah > Verse  253"));
    // After the switch to juz mode, Next from 2_253 goes to 254, and the label changes to the juz
    // path; 253-286 is the stretch of surah 2 in Juz 3.
    r.window->mnJuzDir->trigger();
    r.window->quran->Command4->click();
    QCOMPARE(label->text(), QString("Navigate: Juz 3 > al-Baqarah (253-286) > Verse 254"));
    // The advance of the whole text in the label's own font must fit its content rectangle, so
    // this long juz path is not clipped.
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
            label->contentsRect().width());
  }

  // Arrow keys and Enter in a navigator act as clicks.
  void keyboardInTheTreesShowsTheVerse() {
    ReaderWindow r("2_7");
    VerseTree* surahs = r.window->quran->TreeView1;
    // The window is shown so that focusWidget has a value; the surah tree is the widget that
    // starts with focus.
    r.window->show();
    QCOMPARE(r.window->focusWidget(), surahs);  // where the window starts
    QTest::keyClick(surahs, Qt::Key_Down);
    QCOMPARE(r.key(), std::string("2_8"));
    QCOMPARE(r.window->quran->Label1->text(), QString("Navigate: 2-al-Baqarah > Verse  8"));
    QCOMPARE(r.window->quran->Frame2->title(), QString("  Surah al-Baqarah 8:2  "));
    QTest::keyClick(surahs, Qt::Key_Up);
    QCOMPARE(r.key(), std::string("2_7"));
    // QuickRecall moves to 2_9. setCurrentItem then changes only the selection to 2_8, and Return
    // must act on that selection, taking the key from 2_9 to 2_8.
    r.window->quran->QuickRecall("9:2");
    surahs->setCurrentItem(surahs->Find("2_8"));  // a selection not yet acted on
    QTest::keyClick(surahs, Qt::Key_Return);
    QCOMPARE(r.key(), std::string("2_8"));
  }

  // The two directory actions work as a pair: triggering one unchecks the other, swaps the visible
  // tree and sets session().juzMode to match.
  void directorySwitch() {
    ReaderWindow r("2_255");
    r.window->mnJuzDir->trigger();
    QVERIFY(r.window->mnJuzDir->isChecked() && !r.window->mnSurahDir->isChecked());
    QVERIFY(r.window->SSTab1->isControlShown(r.window->quran->TreeView5));
    QVERIFY(!r.window->SSTab1->isControlShown(r.window->quran->TreeView1));
    QVERIFY(r.window->quran->session().juzMode);
    r.window->mnSurahDir->trigger();
    QVERIFY(!r.window->mnJuzDir->isChecked() && r.window->mnSurahDir->isChecked());
    QVERIFY(!r.window->quran->session().juzMode);
  }

  // Item 1 is the verse on screen ("1:1"), so double-clicking it gives one information prompt and
  // writes no page; files stays at 2. Double-clicking item 0 goes back to 2_255 and appends a
  // third entry, so revisiting adds to the history instead of reordering it.
  void historyList() {
    ReaderWindow r("2_255");
    QVERIFY(r.window->QuickRecall("1:1"));
    QCOMPARE(History(*r.window), (QStringList{"2:255 - Al-Quran View", "1:1 - Al-Quran View"}));

    // The entry of the verse already shown: a message, nothing else.
    emit r.window->quran->List2->itemDoubleClicked(r.window->quran->List2->item(1));
    QCOMPARE(r.prompter.shown.size(), size_t{1});
    QCOMPARE(r.prompter.shown[0].text, QString("Verse is currently active on verse board!"));
    QCOMPARE(r.prompter.shown[0].title, QString("Already Viewed"));
    QCOMPARE(r.prompter.shown[0].icon, PromptIcon::Information);
    QCOMPARE(r.verseView->files.size(), size_t{2});

    emit r.window->quran->List2->itemDoubleClicked(r.window->quran->List2->item(0));
    QCOMPARE(r.key(), std::string("2_255"));
    QCOMPARE(r.window->quran->List2->count(), 3);

    // The answers are used in order. The first Clear History gets No and keeps all 3 entries; the
    // second gets Yes and empties the list.
    r.prompter.answers = {PromptAnswer::No, PromptAnswer::Yes};
    r.window->mnClearHistory->trigger();
    QCOMPARE(r.prompter.shown.back().text, QString("Are you sure to clear your history?"));
    QCOMPARE(r.prompter.shown.back().title, QString("Clear History"));
    QCOMPARE(r.prompter.shown.back().buttons, PromptButtons::YesNo);
    QCOMPARE(r.window->quran->List2->count(), 3);
    r.window->mnClearHistory->trigger();
    QCOMPARE(r.window->quran->List2->count(), 0);
  }

  void reloadingTheSurahNodes() {
    ReaderWindow r("2_255");
    VerseTree* surahs = r.window->quran->TreeView1;
    // Collapsing first lets the No answer be checked: a refused reload leaves root2 collapsed.
    surahs->collapseAll();
    r.prompter.answers = {PromptAnswer::No, PromptAnswer::Yes};
    r.window->mnSurahNodes->trigger();
    QCOMPARE(r.prompter.shown[0].text, QString("Are sure to load Surah Nodes into your panel?"));
    QCOMPARE(r.prompter.shown[0].title, QString("Surah Nodes"));
    QCOMPARE(r.prompter.shown[0].buttons, PromptButtons::YesNo);
    QVERIFY(!surahs->Find("root2")->isExpanded());  // No: the tree as it was
    r.window->mnSurahNodes->trigger();
    // After Yes, the tree holds 114 surah nodes with 6236 verse children in all. The current verse
    // 2_255 is selected again, with its surah expanded.
    QCOMPARE(surahs->topLevelItemCount(), 114);
    int verses = 0;
    for (int i = 0; i < surahs->topLevelItemCount(); ++i)
      verses += surahs->topLevelItem(i)->childCount();
    QCOMPARE(verses, 6236);
    QCOMPARE(Selected(surahs), QString("2_255"));
    QVERIFY(surahs->Find("root2")->isExpanded());
  }

  void gotoDialog() {
    ReaderWindow r("1_1");
    // The step runs while the go-to dialog is open. The first Command1 click, with the verse box
    // empty, gives the one "Goto Error" prompt and keeps the dialog open. Surah index 1 with verse
    // 255 then moves the main window to 2_255, and the step returns the dialog's result to the
    // driver.
    r.driver.steps.push_back([](QDialog& dialog) {
      dialog.findChild<QPushButton*>("Command1")->click();  // empty verse box
      dialog.findChild<QComboBox*>("Combo1")->setCurrentIndex(1);
      dialog.findChild<QLineEdit*>("Text1")->setText("255");
      dialog.findChild<QPushButton*>("Command1")->click();
      return dialog.result();
    });
    r.window->mnLocate->trigger();
    QCOMPARE(r.driver.opened, QStringList{"frmGoto"});
    QCOMPARE(r.prompter.texts(), QStringList{"Invalid verse number for Goto Function."});
    QCOMPARE(r.prompter.shown[0].title, QString("Goto Error"));
    QCOMPARE(r.key(), std::string("2_255"));
  }
};

QALAMORA_UI_TEST_MAIN(FrmQuranNavigationTest)
#include "frm_quran_navigation_test.moc"
