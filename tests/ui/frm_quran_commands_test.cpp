// The main window's commands beyond navigation: the exit dialog, the verse
// view's links, copy, print and map, the menus, and the windows it opens.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include "storage/folder_ini.h"
#include "storage/settings_table.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_about.h"
#include "ui/dialogs/frm_exit.h"
#include "ui/dialogs/frm_in_action.h"
#include "ui/dialogs/frm_quran_single.h"
#include "ui/main_window/main_tabs.h"
#include "ui/widgets/tab_frame.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// The settings file without the window's place, which every end of the program keeps.
std::string WithoutWindow(std::string settings) {
  // Returns the text unchanged when no "[window]" section exists.
  const size_t start = settings.find("[window]");
  if (start == std::string::npos) return settings;
  // The section ends at the newline before the next header. Erasing through that newline leaves
  // the next header in place, for example "[a]\nx=1\n[window]\np=1\n[b]\n" becomes
  // "[a]\nx=1\n[b]\n"; with no later header, everything to the end is erased.
  const size_t next = settings.find("\n[", start);
  settings.erase(start, next == std::string::npos ? std::string::npos : next + 1 - start);
  return settings;
}

}  // namespace

class FrmQuranCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void quittingOnTheSavedVerseAsksNothing() {
    // The window opens on "2_255", the verse the settings already hold, so quitting has no verse
    // to offer to save.
    ReaderWindow r("2_255");
    r.window->show();
    const std::string before = r.reader.settings();
    r.window->mnQuit->trigger();
    // No dialog was opened by the driver, so the exit dialog was skipped.
    QVERIFY(r.driver.opened.isEmpty());
    QVERIFY(!r.window->isVisible());
    // Only where the window stood is kept.
    QCOMPARE(WithoutWindow(r.reader.settings()), before);
    // The window's place is still written, and this is the only difference WithoutWindow strips.
    QVERIFY(!r.reader.setting(Setting::kWindowPlacement).empty());
  }

  void exitDialog_data() {
    QTest::addColumn<int>("option");  // 1 to 3; 0 = the Cancel button
    QTest::addColumn<bool>("ends");
    // Each row states whether the program ends and whether the verse and navigation state are
    // written.
    QTest::addColumn<bool>("saves");
    QTest::newRow("save verse and exit") << 1 << true << true;
    QTest::newRow("exit without saving") << 2 << true << false;
    QTest::newRow("cancel quitting") << 3 << false << false;
    QTest::newRow("cancel button") << 0 << false << false;
  }
  void exitDialog() {
    QFETCH(int, option);
    QFETCH(bool, ends);
    QFETCH(bool, saves);
    ReaderWindow r("1_1", {{Setting::kNavJuz, "0"}},
                   {{Setting::kTran, "t7"}, {Setting::kCabhead, "Book 2"}});
    r.window->show();
    // QuickRecall takes "255:2" and moves to the verse keyed "2_255", so the window is no longer
    // on its saved verse and closing must ask.
    QVERIFY(r.window->QuickRecall("255:2"));
    // The Juz directory chosen here is what a save must store, as kNavJuz "1", in place of "0".
    r.window->mnJuzDir->trigger();
    const std::string before = r.reader.settings();
    QString firstCaption;
    // The driver runs this step when the dialog opens. It records Option1's caption, then picks an
    // option and clicks OK, or clicks Cancel, and returns the dialog's result.
    r.driver.steps.push_back([&](QDialog& d) {
      auto& exit = static_cast<frmExit&>(d);
      firstCaption = exit.Option1->text();
      if (option == 0) {
        exit.Command2->click();
      } else {
        (option == 1 ? exit.Option1 : option == 2 ? exit.Option2 : exit.Option3)->setChecked(true);
        exit.Command1->click();
      }
      return exit.result();
    });
    // Closing the window, not only the Quit menu item, goes through the exit dialog.
    r.window->close();

    QCOMPARE(r.driver.opened, QStringList{"frmExit"});
    // Option1 names the current verse with its surah name, in the "255:2" form.
    QCOMPARE(firstCaption, QString("Save verse Surah al-Baqarah 255:2 and Exit"));
    QCOMPARE(r.window->isVisible(), !ends);
    if (saves) {
      // A save stores the new verse and navigation mode, while kTran and kCabhead keep their
      // earlier values.
      QCOMPARE(r.reader.setting(Setting::kVerse), std::string("2_255"));
      QCOMPARE(r.reader.setting(Setting::kNavJuz), std::string("1"));
      QCOMPARE(r.reader.setting(Setting::kTran), std::string("t7"));
      QCOMPARE(r.reader.setting(Setting::kCabhead), std::string("Book 2"));
    } else {
      // Without a save, a program that ended differs only in the window section; one that keeps
      // running has written nothing at all.
      QCOMPARE(ends ? WithoutWindow(r.reader.settings()) : r.reader.settings(), before);
    }
  }

  // An option's mnemonic followed at once by Enter: the choice is the option
  // the reader named, not the one checked before (a mnemonic's click on a
  // radio button lands only 100 ms later). "&Cancel" is also the Cancel
  // button's mnemonic; either way the program keeps running.
  void exitDialogMnemonicThenEnter_data() {
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<int>("choice");
    QTest::newRow("alt+n") << QChar('n') << int(ExitChoice::ExitWithoutSaving);
    QTest::newRow("alt+c") << QChar('c') << int(ExitChoice::Cancel);
  }
  void exitDialogMnemonicThenEnter() {
    QFETCH(QChar, letter);
    QFETCH(int, choice);
    frmExit dialog("2_255");
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    // Letter keys in Qt are consecutive from Key_A, so 'n' gives Key_A + 13, which is Key_N,
    // pressed with Alt.
    QTest::keyClick(focus, Qt::Key(Qt::Key_A + (letter.unicode() - 'a')), Qt::AltModifier);
    // Enter goes to whatever has focus right away, before the delayed click on the radio button
    // could land.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    // The dialog closed with the choice named by the mnemonic.
    QCOMPARE(int(dialog.Choice()), choice);
  }

  // The window comes back at the next start where and as the reader left it.
  void windowPlaceIsKeptForTheNextStart() {
    ReaderWindow r("2_255");
    r.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(r.window.get()));
    r.window->setGeometry(40, 50, 900, 640);
    // The window system may apply a new geometry later, so the comparison is retried until it
    // matches.
    QTRY_COMPARE(r.window->geometry(), QRect(40, 50, 900, 640));
    r.window->close();
    // The place is stored as "x,y,width,height", and the maximised flag separately as "0" or "1".
    QCOMPARE(r.reader.setting(Setting::kWindowPlacement), std::string("40,50,900,640"));
    QCOMPARE(r.reader.setting(Setting::kWindowMaximised), std::string("0"));
    // A second start on the same folder.
    frmQuran again(r.reader.folder, r.prompter, r.views.factory());
    again.Start();
    QCOMPARE(again.geometry(), QRect(40, 50, 900, 640));
    QVERIFY(!(again.windowState() & Qt::WindowMaximized));
    r.window->showMaximized();
    QTRY_VERIFY(r.window->isMaximized());
    r.window->close();
    // Closing while maximised sets the flag to "1".
    QCOMPARE(r.reader.setting(Setting::kWindowMaximised), std::string("1"));
    // The normal frame stays for un-maximising.
    QCOMPARE(r.reader.setting(Setting::kWindowPlacement), std::string("40,50,900,640"));
    frmQuran third(r.reader.folder, r.prompter, r.views.factory());
    // The third start reads the flag and opens maximised.
    third.Start();
    QVERIFY(third.windowState() & Qt::WindowMaximized);
  }

  void exitDialogTexts() {
    frmExit dialog("2_255");
    // Option1 is not checked here because its caption depends on the verse; exitDialog covers it.
    QCOMPARE(dialog.windowTitle(), QString("SmartExit Program"));
    QCOMPARE(dialog.Label1->text(), QString("This SmartExit help you to preserve your last verse. "
                                            "Select an option below and click OK when "
                                            "you finished. Thank you for using this software."));
    QCOMPARE(dialog.Label2->text(),
             QString("The program will automatically load this verse when open next time."));
    QCOMPARE(dialog.Option2->text(), QString("Do &not save my current verse and Exit."));
    QCOMPARE(dialog.Option3->text(), QString("&Cancel quitting this program."));
    // The Cancel button and Option3 both use "&Cancel", the shared mnemonic
    // exitDialogMnemonicThenEnter relies on.
    QCOMPARE(dialog.Command2->text(), QString("&Cancel"));
  }

  void verseLinkOpensTheSingleVerseWindow() {
    ReaderWindow r("1_1");
    QString caption;
    std::vector<std::string> shown;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& single = static_cast<frmQuranSingle&>(d);
      caption = single.Frame1->title();
      // The fake view records every file it is asked to load, in order.
      shown = static_cast<test::FakeHtmlView*>(single.view())->files;
      return int(QDialog::Accepted);
    });
    // The part of the link after '?' names the verse to open; Click returns whether the window
    // handled the address.
    QVERIFY(r.verseView->Click("file://" + r.reader.dir.root() + "/temp/wow1.htm?2_255"));
    QCOMPARE(r.driver.opened, QStringList{"frmQuranSingle"});
    QCOMPARE(caption, QString("Ayat 255 Surah al-Baqarah with Arabic"));
    QCOMPARE(shown, std::vector<std::string>{r.reader.dir.root() + "/temp/wow2.htm"});
    // wow2.htm is written to disk before it is shown; this byte sequence from its Arabic text must
    // appear in it.
    QVERIFY(r.reader.dir.read("/temp/wow2.htm").find("\xC7\xE1\xE1\xE5") != std::string::npos);
    QCOMPARE(r.key(), std::string("1_1"));  // the main verse stays

    // A link that names no verse is cancelled and opens nothing; other
    // addresses are left to the view.
    QVERIFY(r.verseView->Click("file:///x/wow1.htm?2_999"));
    // An address other than a verse link returns false, which leaves it to the view.
    QVERIFY(!r.verseView->Click("file:///x/other.htm"));
    QCOMPARE(r.driver.opened.size(), 1);
  }

  void singleVerseWindowShowsTheChosenText() {
    ReaderWindow r("2_255");
    QString caption;
    std::string page;
    int offered = 0;
    QString first;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& single = static_cast<frmQuranSingle&>(d);
      // The dialog offers three texts, one more than the two-text caption forms checked here, and
      // opens on "Arabic".
      offered = single.Combo1->count();
      first = single.Combo1->currentText();
      single.Combo1->setCurrentText("English");
      // Command1 rebuilds wow2.htm with the chosen text and renames the frame, so both are read
      // inside the step while the dialog is open.
      single.Command1->click();
      caption = single.Frame1->title();
      page = r.reader.dir.read("/temp/wow2.htm");
      return int(QDialog::Accepted);
    });
    r.window->mnQuranSingle->trigger();
    QCOMPARE(offered, 3);
    QCOMPARE(first, QString("Arabic"));  // opened on the Arabic text, not the picture
    QCOMPARE(caption, QString("Ayat 255 Surah al-Baqarah with English"));
    QVERIFY(page.find("Allah - there is no deity") != std::string::npos);
  }

  void surahMapCopyAndPrint() {
    ReaderWindow r("2_255");
    r.window->mnShowMap->trigger();
    // The map is handed to the view as a single HTML string, not as a file.
    QCOMPARE(r.verseView->strings.size(), size_t{1});
    QVERIFY(r.verseView->strings[0].find("Map Visualizing for Surah al-Baqarah") !=
            std::string::npos);
    // Each verse cell links with the same "?surah_verse" query form that the verse view's links
    // use.
    QVERIFY(r.verseView->strings[0].find(
                "bgcolor='#E2FCE3' height='80' width='55'><a title='Click to view this "
                "verse' href=?2_255>255</a>") != std::string::npos);

    r.window->mnCopy->trigger();
    QCOMPARE(r.verseView->copies, 1);
    QCOMPARE(r.prompter.texts(), QStringList{"The text has been copied to clipboard."});
    QCOMPARE(r.prompter.shown[0].title, QString("Copy Text"));

    // Command7 on the Quran tab prints through data\template.htm, with the path joined by
    // backslashes.
    r.window->quran->Command7->click();
    QCOMPARE(r.verseView->printTemplates,
             std::vector<std::string>{r.reader.dir.root() + "\\data\\template.htm"});
  }

  void menuItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    // Object names are matched exactly as they are spelled. Only mnLinkFlagged and mnExtractLookup
    // start disabled, and captions keep their '&' mnemonic markers, as "&Go to Verse..." and
    // "&Copy" show.
    const std::tuple<const char*, const char*, bool> items[] = {
        {"mnFavorite", "My Favourites", true},
        {"mnSavedLookup", "Saved Lookup Queries", true},
        {"mnSAvedResult", "Saved Search Results", true},
        {"mnSurahDir", "Surah Directory", true},
        {"mnJuzDir", "Juz Directory", true},
        {"mnClearHistory", "Clear History", true},
        {"mnQuit", "Quit", true},
        {"mnBookmark", "Bookmark", true},
        {"mngMark", "Software Marking", true},
        {"mnNotes", "Attach Notes", true},
        {"mnGroup", "Add to My Folder", true},
        {"mnLocate", "&Go to Verse...", true},
        {"mnLookupWiz", "Lookup Editor", true},
        {"mnFilterSurah", "Filter Surah...", true},
        {"mnFilterMak", "Filter Makiyyah", true},
        {"mnFilterMad", "Filter Madaniyyah", true},
        {"mnmujamArab", "Index of Al-Quran (Kalimora)", true},
        {"mnSEarchAr", "Search Al-Quran and Tafsirs", true},
        {"mnSearchTrans", "Search Al-Quran Translations", true},
        {"mnTracking", "Al-Quran Statistics", true},
        {"mnShowMap", "Current Surah Map", true},
        {"mnTranslation", "Select Translations", true},
        {"mnConfig", "View Formatting...", true},
        {"mnHadithGoto", "Go to Hadith...", true},
        {"mnOpenHadith", "Open Hadith...", true},
        {"mnSunan", "Options", true},
        {"mnHadithTExtFormat", "View formating...", true},
        {"mnSearchHadith", "Search Riwana", true},
        {"mnMergeSearch", "Merge Search", true},
        {"mnhelp", "Help topics", true},
        {"mnWeb", "Website...", true},
        {"mnWelcome", "About", true},
        {"mnViewMushaf", "View Mushaf", true},
        {"mnQuranMushaf", "Al-Quran Mushaf", true},
        {"mnMushafSurah", "Select Surah", true},
        {"mnMushafPage", "View Page...", true},
        {"mnMushafVerse", "Select Verse", true},
        {"mnLocateMushaf", "Locate in Mushaf", true},
        {"mnQuranSingle", "View Single", true},
        {"mnPrint", "Print", true},
        {"mnCopy", "&Copy", true},
        {"mnAddGroup", "Assign to Folder...", true},
        {"mnMarkThis", "Mark as My Favorite", true},
        {"mnFLink", "Flag for Linkage", true},
        {"mnLink", "Link with...", true},
        {"mnFlagLinkage", "Flag For Linkage", true},
        {"mnLinkFlagged", "Link to the flagged verse", false},
        {"mnBackup", "Backup Data", true},
        {"mnRestore", "Restore Data...", true},
        {"mnShowHistory", "Show History", true},
        {"mnExtractLookup", "Extract Lookup", false},
        {"mnMyList", "My List", true},
        {"mnSearchKalimah", "Search Kalimah in Al-Quran", true},
        {"mnNightReading", "Night Reading", true},
        {"mnGotoMark", "Go to Software Mark", true},
        {"mnPrintHadith", "Print", true},
        {"mnCopyHadith", "Copy", true},
        {"mnHadithTag", "Add Verse Map Tagging", true},
        {"mnProperties", "Properties", true},
        {"mnHadithProp", "Properties", true},
        {"mnHadithCont", "Edit Current Content", true},
    };
    for (const auto& [name, caption, enabled] : items)
      QTest::newRow(name) << name << caption << enabled;
  }
  void menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    ReaderWindow r;
    // Each row builds a fresh window, so no earlier trigger can change an action's enabled state.
    const auto* action = r.window->findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->isEnabled(), enabled);
  }

  void toolbarButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    const std::tuple<const char*, const char*, const char*> buttons[] = {
        {"BtnGotoQuranVerse", "mnLocate", "Go to"},
        {"BtnTranslation", "mnTranslation", "Texts"},
        {"BtnQuranTextFormat", "mnConfig", "Format"},
        {"BtnAbout", "mnWelcome", "About"},
        {"BtnDocs", "mnhelp", "Help"},
        {"BtnLookup", "mnLookupWiz", "Lookup"},
        {"BtnLookupQuery", "mnSavedLookup", "Queries"},
        {"BtnSearchQuran", "mnSearchTrans", "Search"},
        {"BtnSearchResult", "mnSAvedResult", "Results"},
        {"BtnMujam", "mnmujamArab", "Index"},
        {"BtnMyFavo", "mnFavorite", "Favourites"},
        {"BtnStatistic", "mnTracking", "Statistics"},
        {"BtnGotoHadith", "mnHadithGoto", "Hadith"},
        {"BtnSearchHadith", "mnSearchHadith", "Search Hadith"},
        {"BtnTbSearchMerge", "mnMergeSearch", "Merge"},
        {"BtnHadithTextFormat", "mnHadithTExtFormat", "Hadith Format"},
    };
    for (const auto& [button, item, caption] : buttons)
      QTest::newRow(button) << button << item << caption;
  }
  // Each button is its menu item under a short caption: the same action, so
  // one handler and one enabled state, and the menu keeps its own caption.
  void toolbarButtons() {
    QFETCH(QString, button);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    ReaderWindow r;
    // r.button finds the toolbar button by its object name.
    auto* tool = r.button(qPrintable(button));
    QVERIFY(tool);
    // The button's default action is the very QAction behind the menu item, not a copy with its
    // own handler.
    QCOMPARE(tool->defaultAction(), r.window->findChild<QAction*>(item));
    QVERIFY(tool->isEnabled());
    // The button shows its short caption even though the action's own text is the menu caption.
    QCOMPARE(tool->text(), caption);
  }

  // The keys a desktop reader expects, pressed on the shown window.
  void standardKeys_data() {
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("opens");  // the window it opens, if any
    QTest::addColumn<QString>("verse");  // the verse shown after
    QTest::newRow("F1 help") << QKeyCombination(Qt::Key_F1) << "frmHelp"
                             << "2_255";
    QTest::newRow("Ctrl+G go to verse") << (Qt::CTRL | Qt::Key_G) << "frmGoto"
                                        << "2_255";
    QTest::newRow("Ctrl+F search") << (Qt::CTRL | Qt::Key_F) << "FrmSearchTranslation"
                                   << "2_255";
    // Alt+Right and Alt+Left step one verse, from "2_255" to "2_256" or "2_254", without opening
    // any window.
    QTest::newRow("Alt+Right next verse") << (Qt::ALT | Qt::Key_Right) << ""
                                          << "2_256";
    QTest::newRow("Alt+Left previous verse") << (Qt::ALT | Qt::Key_Left) << ""
                                             << "2_254";
    QTest::newRow("Alt+Enter properties") << (Qt::ALT | Qt::Key_Return) << "frmProperties"
                                          << "2_255";
  }
  void standardKeys() {
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, opens);
    QFETCH(QString, verse);
    ReaderWindow r("2_255");
    r.window->show();
    QVERIFY(QTest::qWaitForWindowActive(r.window.get()));
    // The key and its modifiers are sent separately, as QTest::keyClick expects.
    QTest::keyClick(r.window.get(), keys.key(), keys.keyboardModifiers());
    // An empty "opens" means no window at all may be opened.
    QCOMPARE(r.driver.opened, opens.isEmpty() ? QStringList{} : QStringList{opens});
    QCOMPARE(QString::fromStdString(r.key()), verse);
  }

  void ctrlPPrintsAndCtrlQQuits() {
    ReaderWindow r("2_255");
    r.window->show();
    QVERIFY(QTest::qWaitForWindowActive(r.window.get()));
    // Ctrl+P prints once, through the same template path as Command7.
    QTest::keyClick(r.window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(r.verseView->printTemplates.size(), size_t{1});
    // The window is on "2_255", the verse ReaderWindow starts with, and Ctrl+Q closes it so it is
    // no longer visible.
    QTest::keyClick(r.window.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!r.window->isVisible());
  }

  // Alt+H opens the Help menu and Alt+L the Lookup menu, whatever tab is on show.
  void menuMnemonicsDoNotClash_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("menu");
    // Each row gives the tab on show, the Alt key pressed and the title of the menu that must pop
    // up.
    QTest::newRow("Alt+H") << int(kQuranTab) << (Qt::ALT | Qt::Key_H) << "&Help";
    QTest::newRow("Alt+L") << int(kQuranTab) << (Qt::ALT | Qt::Key_L) << "&Lookup";
    QTest::newRow("Alt+L on the Lookup tab")
        << int(kLookupTab) << (Qt::ALT | Qt::Key_L) << "&Lookup";
  }
  void menuMnemonicsDoNotClash() {
    QFETCH(int, tab);
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, menu);
    ReaderWindow r("2_255");
    // The Hadith tab is enabled here, so its header counts among the captions an Alt key could
    // reach.
    r.window->SSTab1->setTabEnabled(kHadithTab, true);
    r.window->SSTab1->setCurrentIndex(tab);
    r.window->show();
    QVERIFY(QTest::qWaitForWindowActive(r.window.get()));
    QTest::keyClick(r.window.get(), keys.key(), keys.keyboardModifiers());
    // The menu pops up through the event loop, so the check is retried until a popup menu is
    // active.
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(open->title(), menu);
    // The Alt key opened the menu without switching to another tab.
    QCOMPARE(r.window->SSTab1->currentIndex(), tab);
    // The popup is closed so it does not stay open into the next test.
    open->close();
  }

  // At the window's least width every toolbar button shows, so the overflow
  // pop-up never opens over the tab headers; the tabs show their whole captions.
  void toolbarAndTabsFitTheLeastWidth() {
    ReaderWindow r("2_255");
    r.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(r.window.get()));
    // The window is narrowed to its minimum width, and the check is retried until the window
    // system applies it.
    r.window->resize(r.window->minimumWidth(), r.window->height());
    QTRY_COMPARE(r.window->width(), r.window->minimumWidth());
    QApplication::processEvents();
    for (QToolButton* button : r.window->Toolbar1->findChildren<QToolButton*>()) {
      // "qt_toolbar_ext_button" is the object name Qt gives the toolbar's overflow button, and it
      // stays hidden only while every button fits.
      if (button->objectName() == "qt_toolbar_ext_button")
        QVERIFY(!button->isVisible());
      else
        QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
    }
    const QTabBar* bar = r.window->SSTab1->tabBar();
    for (int tab = 0; tab < bar->count(); ++tab) {
      // '&' mnemonic markers are not drawn, so they are removed before the caption is measured.
      const QString caption = bar->tabText(tab).remove('&');
      // Each tab must be strictly wider than the text of its caption.
      QVERIFY2(bar->tabRect(tab).width() > bar->fontMetrics().horizontalAdvance(caption),
               qPrintable(caption));
    }
    QVERIFY(bar->styleSheet().isEmpty());  // drawn by the style, as tabs
  }

  void translationDialog() {
    ReaderWindow r("2_255");
    QStringList listed;
    r.driver.steps.push_back([&](QDialog& d) {
      // The step lists each text, adding " +" when it is ticked, then ticks the picture, unticks
      // English and clicks OK.
      auto* tree = d.findChild<QTreeWidget*>("TreeView1");
      for (int i = 0; i < tree->topLevelItemCount(); ++i)
        listed << tree->topLevelItem(i)->text(0) +
                      (tree->topLevelItem(i)->checkState(0) == Qt::Checked ? " +" : "");
      tree->topLevelItem(0)->setCheckState(0, Qt::Checked);    // the picture
      tree->topLevelItem(2)->setCheckState(0, Qt::Unchecked);  // English
      d.findChild<QPushButton*>("Command1")->click();
      return d.result();
    });
    r.button("BtnTranslation")->click();
    // On opening, Arabic and English are ticked and the pictures are not.
    QCOMPARE(listed, (QStringList{"Verse pictures", "Arabic +", "English +"}));
    QCOMPARE(r.prompter.texts(), QStringList{"Your selection has been saved."});
    QCOMPARE(r.prompter.shown[0].title, QString("Multi-Translation"));
    const ProgramFolder& folder = r.reader.folder;
    // The choice is stored twice: as "inuse" flags in textopt.ini and as kPngInUse and
    // kTrnSelected in the settings.
    QCOMPARE(ReadIniValue(folder, "/data/textopt.ini", "qur_real", "inuse"), std::string("1"));
    QCOMPARE(ReadIniValue(folder, "/data/textopt.ini", "wardan", "inuse"), std::string("0"));
    QCOMPARE(r.reader.setting(Setting::kPngInUse), std::string("1"));
    QCOMPARE(r.reader.setting(Setting::kTrnSelected), std::string("2"));
    // A second file load shows that the verse was displayed again after the save.
    QCOMPARE(r.verseView->files.size(), size_t{2});  // the verse shown again with the new choice
    // The rebuilt page now refers to the verse's picture file.
    QVERIFY(r.reader.dir.read("/temp/wow1.htm").find("/pngs/2_255.png") != std::string::npos);
  }

  void translationDialogWithNothingTickedStaysOpen() {
    ReaderWindow r("2_255");
    bool stillOpen = false;
    r.driver.steps.push_back([&](QDialog& d) {
      auto* tree = d.findChild<QTreeWidget*>("TreeView1");
      for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
      // With nothing ticked, OK warns and leaves the dialog open, so the step closes it itself
      // with reject.
      d.findChild<QPushButton*>("Command1")->click();
      stillOpen = d.result() != QDialog::Accepted;
      d.reject();
      return d.result();
    });
    const std::string before = r.reader.dir.read("/data/textopt.ini");
    r.button("BtnTranslation")->click();
    QVERIFY(stillOpen);
    QCOMPARE(r.prompter.texts(),
             QStringList{"Please choose at least one text to show with the verses."});
    QCOMPARE(r.prompter.shown[0].icon, PromptIcon::Exclamation);
    QCOMPARE(r.reader.dir.read("/data/textopt.ini"), before);
    // Only the first load happened, so the verse was not shown again.
    QCOMPARE(r.verseView->files.size(), size_t{1});
  }

  void translationDialogCancelWritesNothing() {
    ReaderWindow r("2_255");
    const std::string before = r.reader.dir.read("/data/textopt.ini");
    r.driver.steps.push_back([](QDialog& d) {
      d.findChild<QTreeWidget*>("TreeView1")->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
      // Command2 is Cancel, which discards the unticking done just above.
      d.findChild<QPushButton*>("Command2")->click();
      return d.result();
    });
    r.window->mnTranslation->trigger();
    QCOMPARE(r.reader.dir.read("/data/textopt.ini"), before);
    QVERIFY(r.prompter.shown.empty());
  }

  void textSettingsShowTheVerseAgain() {
    ReaderWindow r("2_255");
    r.driver.steps.push_back([](QDialog& d) {
      // Command1 below is the text settings dialog's OK, so the new background is saved and the
      // verse shown again.
      d.findChild<QLineEdit*>("BgArabColor")->setText("#FFFFEE");
      d.findChild<QPushButton*>("Command1")->click();
      return d.result();
    });
    r.button("BtnQuranTextFormat")->click();
    QCOMPARE(r.driver.opened, QStringList{"frmOption"});
    QCOMPARE(r.verseView->files.size(), size_t{2});
    // The rebuilt page carries the new background colour.
    QVERIFY(r.reader.dir.read("/temp/wow1.htm").find("BGCOLOR='#FFFFEE'") != std::string::npos);
    QCOMPARE(r.key(), std::string("2_255"));
  }

  void aboutWindow() {
    ReaderWindow r;
    QString sources, title, product, version;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& about = static_cast<frmAbout&>(d);
      sources = about.txtSources->toPlainText();
      title = about.windowTitle();
      product = about.lblTitle->text();
      version = about.lblVersion->text();
      return int(QDialog::Accepted);
    });
    r.window->mnWelcome->trigger();
    QCOMPARE(title, QString("About..."));
    QVERIFY(product.startsWith("Qalamora"));
    QVERIFY(version.contains("7.0.7"));
    // Each source lists the translation's name, followed by its licence on the next line.
    QVERIFY(sources.contains("English - Saheeh International\nlicence: ISC"));
    QVERIFY(sources.contains("licence: ISC"));
    QVERIFY(sources.contains("source: Tanzil"));
  }

  void systemInfo() {
    test::TempFolder bin;
    const QByteArray path = qgetenv("PATH");
    // PATH is pointed at an empty temporary folder, so no system information program can be found.
    qputenv("PATH", QByteArray::fromStdString(bin.root()));
    test::ReaderFolder reader;
    test::ScriptedPrompter prompter;
    {
      frmAbout about(reader.folder, prompter);
      about.cmdSysInfo->click();
      QCOMPARE(prompter.texts(), QStringList{"System Information Is Unavailable At This Time"});
    }
    // With a system information program installed it is started instead.
    const std::string marker = bin.fs("/started");
    // A script named "hardinfo" is placed on PATH that only creates the marker file; the
    // permissions make it executable.
    bin.write("/hardinfo", "#!/bin/sh\n/usr/bin/touch '" + marker + "'\n");
    QFile::setPermissions(QString::fromStdString(bin.fs("/hardinfo")),
                          QFile::ReadOwner | QFile::ExeOwner);
    {
      frmAbout about(reader.folder, prompter);
      about.cmdSysInfo->click();
    }
    // PATH is restored at once. The script runs on its own, so the marker is awaited for up to
    // five seconds.
    qputenv("PATH", path);
    QTRY_VERIFY_WITH_TIMEOUT(bin.exists("/started"), 5000);
    // Starting the program shows no second message.
    QCOMPARE(prompter.shown.size(), size_t{1});
  }

  void viewMushafWithoutTheCd() {
    ReaderWindow r("1_1", {{Setting::kCdPath, "D:"}});
    r.window->mnViewMushaf->trigger();
    // The message quotes the stored CD path, followed by " drive".
    QCOMPARE(r.prompter.texts(), QStringList{"Input from CD is not available. Please insert the "
                                             "installation cd into your D: drive."});
    QCOMPARE(r.prompter.shown[0].title, QString("Mushaf Not Ready"));
    QCOMPARE(r.prompter.shown[0].icon, PromptIcon::Exclamation);
  }

  void viewMushafWithTheCdButNoMushafDataIsNotReady() {
    // The pages come from the data folder; a CD copy does not stand in for them.
    ReaderWindow r("1_1");
    // The CD folder holds data/trn.ini, yet the Mushaf is still reported as not ready.
    r.reader.dir.write("/cd/data/trn.ini", "[1]\r\n");
    WriteSetting(r.reader.folder, Setting::kCdPath, r.reader.dir.root() + "/cd");
    r.window->mnViewMushaf->trigger();
    QCOMPARE(r.prompter.texts(),
             QStringList{QString::fromStdString(
                 "Input from CD is not available. Please insert the installation cd into your " +
                 r.reader.dir.root() + "/cd drive.")});
    QCOMPARE(r.prompter.shown[0].title, QString("Mushaf Not Ready"));
    QCOMPARE(r.prompter.shown[0].icon, PromptIcon::Exclamation);
    QVERIFY(r.driver.opened.isEmpty());
  }

  void detailedVerseWindow() {
    ReaderWindow r("1_1");
    QString caption;
    std::vector<std::string> shown;
    std::string reference;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& detail = static_cast<frmInAction&>(d);
      // The step records the caption and loaded page, then clicks cmdLoad, which moves the main
      // window to this verse.
      caption = detail.Frame1->title();
      shown = static_cast<test::FakeHtmlView*>(detail.view())->files;
      detail.cmdLoad->click();
      return detail.result();
    });
    // Starting on tab 3 shows that loading the verse switches back to tab 0.
    r.window->SSTab1->setCurrentIndex(3);
    // "255:2" gives the caption "255 : al-Baqarah" and the page muj3.htm.
    r.window->viewVerseX("255:2");
    QCOMPARE(caption, QString("255 : al-Baqarah"));
    QCOMPARE(shown, std::vector<std::string>{r.reader.dir.root() + "/temp/muj3.htm"});
    QCOMPARE(r.key(), std::string("2_255"));
    QCOMPARE(r.window->SSTab1->currentIndex(), 0);

    r.driver.steps.push_back([&](QDialog& d) {
      auto& detail = static_cast<frmInAction&>(d);
      reference = detail.reference();
      shown = static_cast<test::FakeHtmlView*>(detail.view())->files;
      return int(QDialog::Rejected);
    });
    // viewVerseY writes muj4.htm with the word "name" underlined, and the dialog shows the
    // reference "1:1".
    r.window->viewVerseY("1_1", "wardan", "name");
    QCOMPARE(reference, std::string("1:1"));
    QCOMPARE(shown, std::vector<std::string>{r.reader.dir.root() + "/temp/muj4.htm"});
    QVERIFY(r.reader.dir.read("/temp/muj4.htm").find("<u>name</u>") != std::string::npos);
    // This dialog is rejected, so the main verse stays at "2_255".
    QCOMPARE(r.key(), std::string("2_255"));
  }
};

// Builds the test program's main for this class; the moc include is needed because a Q_OBJECT
// class is declared in this .cpp.
QALAMORA_UI_TEST_MAIN(FrmQuranCommandsTest)
#include "frm_quran_commands_test.moc"
