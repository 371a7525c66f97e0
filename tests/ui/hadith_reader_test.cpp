// The hadith reader in the main window: opening the module, the book and bab
// trees, the page with its menu and history entry, recall by reference.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>
#include <functional>

#include "hadith/hadith_store.h"
#include "hadith/hadith_trees.h"
#include "quran/captions.h"
#include "storage/atomic_file.h"
#include "storage/folder_ini.h"
#include "support/generated_hadith_library.h"
#include "support/hadith_fixture.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_bookmarking.h"
#include "ui/dialogs/frm_hadith_search.h"
#include "ui/dialogs/frm_hadith_search_show.h"
#include "ui/dialogs/frm_splash.h"
#include "ui/dialogs/frm_sufran_goto.h"
#include "ui/main_window/hadith_tab.h"
#include "ui/main_window/main_tabs.h"
#include "ui/widgets/hadith_node_tree.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/tab_frame.h"
#include "ui/widgets/verse_box.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// The main window on the small library of the core tests.
struct HadithReader : ReaderWindow {
  // Writes the small hadith library into the reader's directory before the window opens anything,
  // so every tree, page and count checked below comes from that fixture.
  HadithReader() { test::WriteHadithFixture(reader.dir); }

  // Every test reaches the hadith tab through this accessor; TreeView3 holds the books with their
  // kitabs and TreeView4 the babs with their hadith once a kitab is clicked.
  HadithTab& hadith() { return *window->hadith; }
  // The cast holds only because the window is built with fake HTML views; it lets the tests read
  // back the strings, files, print templates and copies the page recorded.
  test::FakeHtmlView* page() { return static_cast<test::FakeHtmlView*>(hadith().hadithView()); }

  // Opening the module asks a Yes/No question through the prompter first, so the Yes is queued
  // before the menu is triggered; queued later, it would arrive after the question was already
  // answered.
  void openModule() {
    prompter.answers.push_back(PromptAnswer::Yes);
    window->mnOpenHadith->trigger();
  }
  // Emits itemClicked as a mouse click would, so the tree never needs to be shown. A missing key
  // fails through QVERIFY2 with the key as message, which returns from this helper only, not from
  // the calling test.
  void click(HadithNodeTree* tree, const char* key) {
    QTreeWidgetItem* item = tree->Find(key);
    QVERIFY2(item, key);
    tree->setCurrentItem(item);
    emit tree->itemClicked(item, 0);
  }
};

// The open question as the prompter records it; referenceDialog expects it as the only prompt when
// a reference is opened with the module still closed.
const QString kOpenQuestion =
    "Are you sure to load Riwana Module?. The opening of this module will completed within 30 "
    "seconds depending on your system.";

// Walks the tree in iterator order, a parent before its children, and puts two spaces before any
// item that has a parent, so {"Bab A", "  Hadith 12"} reads as a bab and its hadith. The
// const_cast is needed because QTreeWidgetItemIterator takes a non-const tree.
QStringList Texts(const QTreeWidget* tree) {
  QStringList texts;
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
    texts << QString((*it)->parent() ? "  " : "") + (*it)->text(0);
  return texts;
}

}  // namespace

// Each slot builds its own HadithReader, so no test sees another's files, prompts or window state;
// QtTest runs the private slots as test functions and feeds referenceDialog from
// referenceDialog_data.
class HadithReaderTest : public QObject {
  Q_OBJECT

 private slots:
  // A No leaves the tab disabled and the book tree empty; a Yes enables the tab and brings it to
  // the front. The question is therefore recorded twice, once per answer, before the notice.
  void openHadithAsksOnceThenSaysItIsOpen() {
    HadithReader r;
    QVERIFY(!r.window->SSTab1->isTabEnabled(kHadithTab));
    r.prompter.answers.push_back(PromptAnswer::No);
    r.window->mnOpenHadith->trigger();
    QVERIFY(!r.window->SSTab1->isTabEnabled(kHadithTab));
    QCOMPARE(r.hadith().TreeView3->topLevelItemCount(), 0);

    r.openModule();
    QVERIFY(r.window->SSTab1->isTabEnabled(kHadithTab));
    QCOMPARE(r.window->SSTab1->currentIndex(), int(kHadithTab));
    // The hidden book has no nodes; the kitab hangs from its book.
    QCOMPARE(Texts(r.hadith().TreeView3), (QStringList{"Book One", "  Kitab of Tests"}));
    // The book node carries an icon in column 0; only its presence is checked, not which icon.
    QVERIFY(!r.hadith().TreeView3->Find("sunan_1")->icon(0).isNull());
    // findChild finds nothing only once the splash has been deleted, so a splash that was merely
    // hidden would fail this check.
    QVERIFY(!r.window->findChild<frmSplash*>());  // the loading window is gone

    // No answer is queued for this third trigger: with the module open, the window shows an
    // information notice, not the Yes/No question.
    r.window->mnOpenHadith->trigger();
    const QString question =
        "Are you sure to load Riwana Module?. The opening of this module will completed within "
        "30 seconds depending on your system.";
    QCOMPARE(r.prompter.texts(),
             (QStringList{question, question, "Your Riwana Module was already opened."}));
    QCOMPARE(r.prompter.shown[0].title, QString("Open Riwana Module"));
    QCOMPARE(r.prompter.shown[0].buttons, PromptButtons::YesNo);
    QCOMPARE(r.prompter.shown[2].title, QString("Riwana Ready"));
    QCOMPARE(r.prompter.shown[2].icon, PromptIcon::Information);
  }

  void kitabBabAndHadith() {
    HadithReader r;
    r.openModule();
    // A book node fills no bab tree and writes no page string, so the page's string list stays
    // empty.
    r.click(r.hadith().TreeView3, "sunan_1");  // a book node opens nothing
    QVERIFY(r.page()->strings.empty());

    // Clicking the kitab fills TreeView4, gives the page the kitab's opening HTML as a string, and
    // titles the frame with the book and kitab joined by a backslash.
    r.click(r.hadith().TreeView3, "1_1");
    QCOMPARE(Texts(r.hadith().TreeView4), (QStringList{"Bab A", "  Hadith 12", "  Hadith 13",
                                                       "  Hadith 14", "Bab B", "  Hadith 15"}));
    QCOMPARE(r.page()->strings.back(), KitabOpeningHtml("Kitab of Tests"));
    QCOMPARE(r.window->quran->Frame2->title(), QString("Book One\\Kitab of Tests"));
    // After the kitab loads, the hadith page replaces the verse browser in the frame and the
    // progress bar is hidden again.
    QVERIFY(r.hadith().wowCHadith->isVisibleTo(r.window.get()));
    QVERIFY(!r.window->quran->WebBrowser1->isVisibleTo(r.window.get()));
    QVERIFY(!r.window->ProgressBar1->isVisibleTo(r.window.get()));
    QVERIFY(!r.hadith().HadithOnShow());

    // Key 1_3 names Hadith 12: keys count tree entries, not hadith numbers (1_4 is 13, 1_5 is 14,
    // 1_7 is 15, x1_6 is bab B's heading), which is why the tests click by key.
    r.click(r.hadith().TreeView4, "1_3");
    // Unlike the kitab page, a hadith page is written to temp/had1.htm and loaded as a file; the
    // chain part is checked in teal inside that file.
    QCOMPARE(r.page()->files.back(), r.reader.dir.root() + "/temp/had1.htm");
    QVERIFY(r.reader.dir.read("/temp/had1.htm").find("<font color='teal'>chain") !=
            std::string::npos);
    // A history entry reads "*book:hadith - Riwana View", here book 1 and hadith 12.
    QCOMPARE(r.window->quran->List2->item(r.window->quran->List2->count() - 1)->text(),
             QString("*1:12 - Riwana View"));
    QCOMPARE(r.window->windowTitle(),
             QString("Book One Title, Hadith No. 12 - Qalamora (Quran and Hadith Study Reader) "
                     "v. 7"));
    QCOMPARE(r.window->quran->Frame2->title(),
             QString("Book One > Kitab of Tests > Bab A > Hadith 12"));
    // The whole file is compared, CRLF line ends included, so any second key or section written
    // for this reading would fail the check.
    QCOMPARE(r.reader.dir.read("/data/trackedh.ini"), std::string("[1]\r\n1=12\r\n"));
    QVERIFY(r.hadith().HadithOnShow());

    // A bab heading: no reading recorded, no hadith menu, and no history entry,
    // which could only name a hadith 0 that no double-click can open.
    const int entries = r.window->quran->List2->count();
    // An "x" key is a bab heading; clicking it clears HadithOnShow and leaves both the history
    // count and the tracking file as they were.
    r.click(r.hadith().TreeView4, "x1_6");
    QCOMPARE(r.window->quran->List2->count(), entries);
    QCOMPARE(r.reader.dir.read("/data/trackedh.ini"), std::string("[1]\r\n1=12\r\n"));
    QVERIFY(!r.hadith().HadithOnShow());
  }

  // Building a page lets window events run: a click that comes meanwhile is
  // shown after it, and the page left on show is the last one asked for.
  void kitabTitleIsEditedInPlaceAndSaved() {
    // Titles are edited through the tree's own editor, opened with F2 and committed with Return; a
    // kitab's new title is then read back from the folder with GetHadithKitabName.
    HadithReader r;
    r.openModule();
    HadithNodeTree* books = r.hadith().TreeView3;
    // Returns false when F2 opens no editor, which is how a title that cannot be edited shows up.
    const auto rename = [&](const char* key, const QString& title) {
      // The editor of the previous rename is only scheduled for deletion; flushing DeferredDelete
      // first keeps findChild from returning that old editor.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the last editor
      books->setCurrentItem(books->Find(key));
      QTest::keyClick(books, Qt::Key_F2);
      auto* editor = books->findChild<QLineEdit*>();
      if (!editor) return false;
      editor->setText(title);
      QTest::keyClick(editor, Qt::Key_Return);
      QCoreApplication::processEvents();  // the view commits the editor's text queued
      return true;
    };
    // A book node opens no editor at all, so its title can neither change in the tree nor in the
    // folder.
    QVERIFY(!rename("sunan_1", "Book Renamed"));  // a book's title is the book list's
    QVERIFY(rename("1_1", "Kitab Renamed"));
    QCOMPARE(books->Find("1_1")->text(0), QString("Kitab Renamed"));
    QCOMPARE(GetHadithKitabName(r.reader.folder, "1_1"), std::string("Kitab Renamed"));
    // A save that succeeds shows no message, so the opening question stays the only prompt.
    QVERIFY(r.prompter.shown.size() == 1);  // only the opening question

    // A write that fails keeps the stored title, in the file and in the tree.
    SetAtomicWriteFaultHook([] { return false; });
    const bool edited = rename("1_1", "Not Kept");
    SetAtomicWriteFaultHook(nullptr);
    QVERIFY(edited);
    // The failure is reported as "Error saving!", and the tree shows the stored title again
    // instead of the text that was typed.
    QCOMPARE(r.prompter.texts().back(), QString("Error saving!"));
    QCOMPARE(books->Find("1_1")->text(0), QString("Kitab Renamed"));
    QCOMPARE(GetHadithKitabName(r.reader.folder, "1_1"), std::string("Kitab Renamed"));
  }

  // The tag command opens the bookmarking dialog for the hadith on show; the step records its
  // title and prompt, types "chain" and confirms.
  void hadithTagDialogNamesTheHadith() {
    HadithReader r;
    r.openModule();
    r.click(r.hadith().TreeView3, "1_1");
    r.click(r.hadith().TreeView4, "1_3");
    QString title, prompt;
    // The driver hands this step the dialog the tag command opens; the step's return value stands
    // for the dialog's result.
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmBookmarking&>(d);
      title = dialog.windowTitle();
      prompt = dialog.Label1->text();
      dialog.Text1->setText("chain");
      dialog.Command1->click();
      return dialog.result();
    });
    r.window->mnHadithTag->trigger();
    QCOMPARE(title, QString("Content Mark - Book One Title, Hadith No. 12"));
    QVERIFY2(prompt.startsWith("You are about to mark Book One Title, Hadith No. 12. Please "),
             qPrintable(prompt));
    // The mark is stored in bookmark.ini under the hadith's key with a star before it; only the
    // text before "@" is checked.
    QVERIFY(ReadIniValue(r.reader.folder, "/data/bookmark.ini", "*1_3", "1").starts_with("chain@"));
  }

  // Two clicks overlap: the page for 1_3 is being built when the queued click on 1_4 runs, and the
  // window must end on Hadith 13.
  void aClickDuringAPageBuildEndsOnTheLastClick() {
    HadithReader r;
    r.openModule();
    r.click(r.hadith().TreeView3, "1_1");
    // A zero-delay timer runs only once the event loop turns, which first happens while the page
    // for 1_3 is being built, so this click lands in the middle of that build.
    QTimer::singleShot(0, [&r] { r.click(r.hadith().TreeView4, "1_4"); });
    r.click(r.hadith().TreeView4, "1_3");
    // QTRY_COMPARE keeps the event loop turning until the title matches or the time runs out, so
    // the queued page can finish first.
    QTRY_COMPARE(r.window->windowTitle(),
                 QString("Book One Title, Hadith No. 13 - Qalamora (Quran and Hadith Study "
                         "Reader) v. 7"));
    // Every hadith page reuses had1.htm, so the file holds only the last hadith shown, here number
    // 13.
    QVERIFY(r.reader.dir.read("/temp/had1.htm").find("13 - ") != std::string::npos);
    QCOMPARE(r.window->quran->Frame2->title(),
             QString("Book One > Kitab of Tests > Bab A > Hadith 13"));
    // Both pages reached the view, the one asked for last loaded last.
    QCOMPARE(r.page()->files.size(), size_t{2});
  }

  // Switching tabs swaps the frame's contents and the window title: the Quran tab shows the verse
  // browser and the caption for the current verse, and the hadith tab brings back the page and its
  // hadith title.
  void tabsTradeTheVerseViewAndThePage() {
    HadithReader r;
    r.openModule();
    // Until a kitab or hadith is shown, the verse browser stays visible even on the hadith tab.
    QVERIFY(r.window->quran->WebBrowser1->isVisibleTo(r.window.get()));  // nothing shown yet
    r.click(r.hadith().TreeView3, "1_1");
    r.click(r.hadith().TreeView4, "1_4");
    r.window->SSTab1->setCurrentIndex(kQuranTab);
    QVERIFY(r.window->quran->WebBrowser1->isVisibleTo(r.window.get()));
    QVERIFY(!r.hadith().wowCHadith->isVisibleTo(r.window.get()));
    QVERIFY(!r.hadith().TreeView4->isVisibleTo(r.window.get()));
    QCOMPARE(r.window->windowTitle(), ToQString(QuranSoftwareCaption(r.key()).window));
    r.window->SSTab1->setCurrentIndex(kHadithTab);
    QVERIFY(!r.window->quran->WebBrowser1->isVisibleTo(r.window.get()));
    QVERIFY(r.hadith().wowCHadith->isVisibleTo(r.window.get()));
    QVERIFY(r.window->windowTitle().startsWith("Book One Title, Hadith No. 13 - "));
  }

  // The hadith popup menu lists its commands enabled; print uses the folder's template and copy
  // reports through a prompt.
  void hadithMenuPrintsAndCopies() {
    HadithReader r;
    r.openModule();
    r.click(r.hadith().TreeView3, "1_1");
    r.click(r.hadith().TreeView4, "1_3");
    const QList<QAction*> items = r.window->mnPOPH->actions();
    QStringList captions;
    // Separators are skipped and a disabled item gets " (off)", so the expected list, with no "
    // (off)", also checks that every item is enabled.
    for (const QAction* item : items)
      if (!item->isSeparator()) captions << item->text() + (item->isEnabled() ? "" : " (off)");
    QCOMPARE(captions,
             (QStringList{"Print", "Copy", "Add Verse Map Tagging", "Attach Notes",
                          "Assign into folder...", "Edit Current Content", "Properties"}));
    r.window->mnPrintHadith->trigger();
    // The template path is built with folder.Path from a backslash path, so the check compares the
    // same path form the window builds.
    QCOMPARE(r.page()->printTemplates,
             std::vector<std::string>{r.reader.folder.Path("\\data\\template.htm")});
    r.window->mnCopyHadith->trigger();
    QCOMPARE(r.page()->copies, 1);
    QCOMPARE(r.prompter.texts().back(), QString("The selected text has been copied to clipboard."));
    QCOMPARE(r.prompter.shown.back().title, QString("Copy Content"));
  }

  // A history entry opens its hadith again where the reader can go on: in the
  // trees and the page, counted like any reading.
  void historyEntryReopensTheHadithInTheReader() {
    // Opening 1_7 and then 1_3 makes Hadith 15 the next-to-last history entry; double-clicking it
    // from the Quran tab must come back to the hadith tab with 1_7 selected.
    HadithReader r;
    r.openModule();
    r.click(r.hadith().TreeView3, "1_1");
    r.click(r.hadith().TreeView4, "1_7");
    r.click(r.hadith().TreeView4, "1_3");
    QListWidget* history = r.window->quran->List2;
    QCOMPARE(history->item(history->count() - 2)->text(), QString("*1:15 - Riwana View"));
    r.window->SSTab1->setCurrentIndex(kQuranTab);
    r.window->quran->HistoryDoubleClicked(history->item(history->count() - 2));
    // No dialog is opened and no prompt is shown on the way: the hadith opens in the reader, not
    // in the viewer.
    QVERIFY(r.driver.opened.isEmpty());
    QVERIFY(r.prompter.texts().size() == 1);  // the module's question only
    QCOMPARE(r.window->SSTab1->currentIndex(), int(kHadithTab));
    QCOMPARE(r.hadith().session().currentHadithKey, std::string("1_7"));
    QCOMPARE(HadithNodeTree::KeyOf(r.hadith().TreeView4->currentItem()), std::string("1_7"));
    QCOMPARE(r.window->quran->Frame2->title(),
             QString("Book One > Kitab of Tests > Bab B > Hadith 15"));
    // Reopening counts as a new reading, so the same hadith is appended again as the newest entry.
    QCOMPARE(history->item(history->count() - 1)->text(), QString("*1:15 - Riwana View"));
    QVERIFY(r.hadith().PageOnFront());
  }

  // Each row gives the combo position of the book, the text typed, the expected prompt and title,
  // and whether the dialog closes. Past Book One's last hadith, 16 is refused; 11 lies within the
  // book but is missing from its paging file, so it errors and closes; 13 opens the viewer.
  void referenceDialog_data() {
    QTest::addColumn<int>("book");  // list position
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("closes");
    QTest::newRow("empty") << 0 << ""
                           << "Reference nombor is empty."
                           << "Empty" << false;
    QTest::newRow("letters are not taken") << 0 << "ab"
                                           << "Reference nombor is empty."
                                           << "Empty" << false;
    QTest::newRow("zero") << 0 << "0"
                          << "Invalid reference no. has been submitted."
                          << "Invalid" << false;
    QTest::newRow("leading zero") << 0 << "0012"
                                  << "Invalid reference no. has been submitted."
                                  << "Invalid" << false;
    QTest::newRow("past the book")
        << 0 << "16"
        << "You have inserted a ref. value which is larger than total of the 'Book One' have."
        << "Unrecognized Reference" << false;
    QTest::newRow("hidden book, past it")
        << 1 << "2"
        << "You have inserted a ref. value which is larger than total of the 'Hidden Book' have."
        << "Unrecognized Reference" << false;
    QTest::newRow("not in the paging file")
        << 0 << "11"
        << "Error while Qalamora try to commit 'RecallHadith' with 'RealTag not "
           "recognize'."
        << "Error" << true;
    QTest::newRow("a hadith") << 0 << "13"
                              << ""
                              << "" << true;
  }
  // The module is never opened here. The first step drives the goto dialog and notes every combo
  // entry; the second step is used only if a viewer opens, and records its caption.
  void referenceDialog() {
    QFETCH(int, book);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(bool, closes);
    HadithReader r;
    QStringList books;
    bool closed = false;
    QString viewerCaption;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmSufranGoto&>(d);
      for (int i = 0; i < dialog.Combo1->count(); ++i) books << dialog.Combo1->itemText(i);
      dialog.Combo1->setCurrentIndex(book);
      QTest::keyClicks(dialog.Text1, typed);
      dialog.Command1->click();
      closed = dialog.result() == QDialog::Accepted;
      return dialog.result();
    });
    r.driver.steps.push_back([&](QDialog& d) {
      viewerCaption = d.windowTitle();
      return int(QDialog::Accepted);
    });
    r.button("BtnGotoHadith")->click();
    // The combo lists the hidden book too, though the book tree shows no node for it.
    QCOMPARE(books, (QStringList{"Book One", "Hidden Book"}));  // every book, listed or not
    QCOMPARE(closed, closes);
    if (message.isEmpty()) {
      // The module is not open and the reader declines it: the viewer shows the hadith.
      QCOMPARE(r.prompter.texts(), QStringList{kOpenQuestion});
      QCOMPARE(r.driver.opened, (QStringList{"frmSufranGoto", "frmHadithSearchShow"}));
      QCOMPARE(viewerCaption, QString("Sufran Page View: Book One, Ref. No: 13"));
    } else {
      QCOMPARE(r.prompter.texts(), QStringList{message});
      QCOMPARE(r.prompter.shown[0].title, title);
      QCOMPARE(r.driver.opened, QStringList{"frmSufranGoto"});
    }
  }

  // "Go to Hadith" opens the hadith in the reader with its trees; the reading
  // counts in the statistics and the history.
  void referenceDialogOpensTheHadithInTheReader() {
    // With the module open, reference 14 of the first book opens in the reader: the kitab and
    // hadith are selected in both trees, and the session, history and tracking file record the
    // reading.
    HadithReader r;
    r.openModule();
    r.window->SSTab1->setCurrentIndex(kQuranTab);
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmSufranGoto&>(d);
      QTest::keyClicks(dialog.Text1, "14");
      dialog.Command1->click();
      return dialog.result();
    });
    r.button("BtnGotoHadith")->click();
    // Only the goto dialog opens; with the module open, the hadith goes to the reader, not the
    // viewer.
    QCOMPARE(r.driver.opened, QStringList{"frmSufranGoto"});
    QCOMPARE(r.window->SSTab1->currentIndex(), int(kHadithTab));
    QCOMPARE(HadithNodeTree::KeyOf(r.hadith().TreeView3->currentItem()), std::string("1_1"));
    QCOMPARE(HadithNodeTree::KeyOf(r.hadith().TreeView4->currentItem()), std::string("1_5"));
    QCOMPARE(r.hadith().session().currentHadithKey, std::string("1_5"));
    QCOMPARE(r.hadith().session().currentBabEntry, std::string("2"));
    QCOMPARE(r.window->quran->List2->item(r.window->quran->List2->count() - 1)->text(),
             QString("*1:14 - Riwana View"));
    QCOMPARE(r.reader.dir.read("/data/trackedh.ini"), std::string("[1]\r\n1=14\r\n"));
    QVERIFY(r.hadith().PageOnFront());
  }

  // A hit shown in the viewer counts as read; "Continue Reading" takes the
  // reader from the window of hits to the hadith in the reader.
  void viewerCountsTheReadingAndReadsOnInTheReader() {
    // Opening 1_4 in the viewer counts it as read: the tracking file records 13 and a history
    // entry is added. ReadHadith is then called directly and must select 1_4 on the hadith tab.
    HadithReader r;
    r.openModule();
    r.window->SSTab1->setCurrentIndex(kQuranTab);
    r.driver.steps.push_back([&](QDialog& viewer) {
      static_cast<frmHadithSearchShow&>(viewer).cmdReadOn->click();
      return viewer.result();
    });
    QVERIFY(r.window->ShowHadithDetail("1_4"));
    QCOMPARE(r.reader.dir.read("/data/trackedh.ini"), std::string("[1]\r\n1=13\r\n"));
    QCOMPARE(r.window->quran->List2->item(r.window->quran->List2->count() - 1)->text(),
             QString("*1:13 - Riwana View"));
    QVERIFY(r.window->ReadHadith("1_4"));
    QCOMPARE(HadithNodeTree::KeyOf(r.hadith().TreeView4->currentItem()), std::string("1_4"));
    QCOMPARE(r.window->SSTab1->currentIndex(), int(kHadithTab));
  }

  // A hit of the hadith search opens in the viewer named as the program names
  // a hadith, with what the search matched highlighted in the part searched.
  void searchHitIsNamedAndHighlightedInTheViewer() {
    // The step searches the matan of the first book for "BODY" and double-clicks the first hit;
    // the second step reads the viewer's caption and the written srchad1.htm, then dismisses the
    // viewer.
    HadithReader r;
    r.openModule();
    QString caption;
    std::string page;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& search = static_cast<frmHadithSearch&>(d);
      search.optMatan->setChecked(true);
      emit search.TreeView1->itemClicked(search.TreeView1->topLevelItem(0), 0);
      search.TreeView2->topLevelItem(0)->setCheckState(0, Qt::Checked);
      search.txtSearch->setText("BODY");
      search.cmdSearch->click();
      emit search.ListView1->itemDoubleClicked(search.ListView1->topLevelItem(0), 0);
      return search.result();
    });
    r.driver.steps.push_back([&](QDialog& viewer) {
      caption = viewer.windowTitle();
      page = r.reader.dir.read("/temp/srchad1.htm");
      return int(QDialog::Rejected);
    });
    r.window->mnSearchHadith->trigger();
    QCOMPARE(r.driver.opened, (QStringList{"frmHadithSearch", "frmHadithSearchShow"}));
    QCOMPARE(caption, QString("Detailed Hadith Search: Book One Title, Hadith No. 12"));
    // The page shows the match in the lower case of the stored text though "BODY" was typed,
    // wrapped in the highlight span inside the searched part's green font.
    const std::string mark =
        "<span style='background-color: #FFCCFF'><font color='blue'><u>body</u></font></span>";
    QVERIFY2(page.find("<font color='green'>" + mark + "</font>") != std::string::npos,
             page.c_str());
  }

  // With a hadith page in the frame, the commands under it and their keys act
  // on the hadith, not on the hidden verse; a verse asked for brings its tab.
  void commandsUnderTheFrameActOnWhatItShows() {
    // Once a hadith page is on show, the buttons turn into "< Hadith" and "Hadith >", and the
    // buttons and menu keys move through the hadith while the verse key stays put.
    HadithReader r;
    r.openModule();
    const std::string verse = r.key();
    QCOMPARE(r.window->quran->Command3->text(), QString("< Verse"));
    r.click(r.hadith().TreeView3, "1_1");
    r.click(r.hadith().TreeView4, "1_3");
    QCOMPARE(r.window->quran->Command3->text(), QString("< Hadith"));
    QCOMPARE(r.window->quran->Command4->text(), QString("Hadith >"));
    const auto current = [&r] { return r.hadith().session().currentHadithKey; };
    struct Step {
      std::function<void()> command;
      const char* hadith;
    };
    // Each step runs one command, then both the session key and TreeView4's selection must equal
    // the hadith given. From 1_5, next skips bab B's heading x1_6 to 1_7; at the last hadith, next
    // stays on 1_7.
    const Step steps[] = {
        {[&r] { r.window->quran->Command4->click(); }, "1_4"},
        {[&r] { r.window->mnNext->trigger(); }, "1_5"},
        {[&r] { r.window->mnNext->trigger(); }, "1_7"},  // over the heading of bab B
        {[&r] { r.window->mnNext->trigger(); }, "1_7"},  // the last stays
        {[&r] { r.window->mnPrevious->trigger(); }, "1_5"},
        {[&r] { r.window->quran->Command3->click(); }, "1_4"},
    };
    for (const Step& step : steps) {
      step.command();
      QCOMPARE(current(), std::string(step.hadith));
      QCOMPARE(HadithNodeTree::KeyOf(r.hadith().TreeView4->currentItem()),
               std::string(step.hadith));
    }
    QCOMPARE(r.key(), verse);

    // Command7 and mnPrintPage each print the hadith page, giving two templates, and Command6
    // copies it once; the hidden verse view records nothing.
    r.window->quran->Command7->click();
    r.window->mnPrintPage->trigger();
    r.window->quran->Command6->click();
    QCOMPARE(r.page()->printTemplates.size(), size_t{2});
    QCOMPARE(r.page()->copies, 1);
    QVERIFY(r.verseView->printTemplates.empty());
    QCOMPARE(r.verseView->copies, 0);

    // From a bab heading, next is its first hadith.
    r.click(r.hadith().TreeView4, "x1_6");
    r.window->mnNext->trigger();
    QCOMPARE(current(), std::string("1_7"));

    // Recalling a verse brings the Quran tab forward and the verse browser back, so printing now
    // goes to the verse view.
    QVERIFY(r.window->QuickRecall("255:2"));
    QCOMPARE(r.window->SSTab1->currentIndex(), int(kQuranTab));
    QVERIFY(r.window->quran->WebBrowser1->isVisibleTo(r.window.get()));
    QCOMPARE(r.window->quran->Command3->text(), QString("< Verse"));
    r.window->mnPrintPage->trigger();
    QCOMPARE(r.verseView->printTemplates.size(), size_t{1});
  }

  // A name the tree's edge cuts short reads whole on hover; one that fits has no tip.
  void aNameCutShortShowsWholeOnHover() {
    // A lone tree 150 pixels wide cuts the long book name short but leaves "Two" whole.
    HadithNodeTree tree;
    tree.Fill({{"sunan_1", "Demonstration Book One (sample texts, not hadith)", "", kBookIcon, ""},
               {"sunan_2", "Two", "", kBookIcon, ""}});
    tree.resize(150, 200);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // Sends a ToolTip help event 20 pixels into the row at mid-height, in viewport coordinates, as
    // a pause of the mouse there would.
    const auto hover = [&tree](const char* key) {
      const QRect rect = tree.visualItemRect(tree.Find(key));
      const QPoint at = rect.topLeft() + QPoint(20, rect.height() / 2);
      QHelpEvent help(QEvent::ToolTip, at, tree.viewport()->mapToGlobal(at));
      QApplication::sendEvent(tree.viewport(), &help);
    };
    hover("sunan_1");
    // QTRY_VERIFY waits because the tooltip shows and hides through the event loop, not at once.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("Demonstration Book One (sample texts, not hadith)"));
    hover("sunan_2");
    QTRY_VERIFY(!QToolTip::isVisible());
  }

  // The splash's first view starts on the loading page; links to navjuz and navhad call their
  // callbacks once each, close hides the splash, and a link to the image is not handled, so Click
  // returns false and the splash stays.
  void loadingWindowLinks() {
    HadithReader r;
    test::FakeViews views;
    frmSplash splash(r.reader.folder, views.factory());
    int juz = 0, hadith = 0;
    splash.JuzDirectory = [&] { ++juz; };
    splash.OpenHadith = [&] { ++hadith; };
    QCOMPARE(views.made[0]->strings, std::vector<std::string>{HadithLoadingPageFor(r)});
    splash.show();
    QVERIFY(views.made[0]->Click("file:///x/temp/page.htm?navjuz"));
    QVERIFY(views.made[0]->Click("file:///x/temp/page.htm?navhad"));
    QCOMPARE(juz, 1);
    QCOMPARE(hadith, 1);
    QVERIFY(!views.made[0]->Click("file:///x/tvcss/prog.gif"));
    QVERIFY(splash.isVisible());
    QVERIFY(views.made[0]->Click("file:///x/temp/page.htm?close"));
    QVERIFY(!splash.isVisible());
    // Progress sets the bar to 3 of 4 and shows the text unchanged in Label2.
    splash.Progress(3, 4, "Loading 75% data packet 1 of 2...");
    QCOMPARE(splash.ProgressBar1->value(), 3);
    QCOMPARE(splash.Label2->text(), QString("Loading 75% data packet 1 of 2..."));
  }

  // A book of a real library's size, browsed like any other.
  void generatedBookOf7000Hadith() {
    // One generated book stands in for a library of real size; opening it must show one book with
    // every generated kitab and no prompt but the question.
    HadithReader r;
    test::WriteGeneratedLibrary(r.reader.dir.root(), 1);
    r.openModule();
    QCOMPARE(r.hadith().TreeView3->topLevelItemCount(), 1);
    QCOMPARE(r.hadith().TreeView3->topLevelItem(0)->childCount(), test::kGeneratedKitabs);
    QVERIFY(r.prompter.texts().size() == 1);  // the question only

    // The progress bar counts babs, so its maximum equals the kitab's bab count, and the label
    // ends at "100%, opening kitab...".
    r.click(r.hadith().TreeView3, "1_1");  // the largest kitab
    const auto& kitab = test::GeneratedBookLayout().kitabs[0];
    QCOMPARE(r.hadith().TreeView4->topLevelItemCount(), int(kitab.babs.size()));
    int hadith = 0;
    for (int i = 0; i < r.hadith().TreeView4->topLevelItemCount(); ++i)
      hadith += r.hadith().TreeView4->topLevelItem(i)->childCount();
    QCOMPARE(hadith, test::kGeneratedLargestKitabHadith);
    QCOMPARE(r.window->ProgressBar1->maximum(), int(kitab.babs.size()));
    QCOMPARE(r.window->Label8->text(), QString("100%, opening kitab..."));

    const auto& bab = kitab.babs[25];
    // Tree keys use entry numbers from the layout, not hadith numbers, so the key is built from
    // the bab's fourth entry.
    const std::string key = "1_" + std::to_string(bab.hadith[3]);
    r.click(r.hadith().TreeView4, key.c_str());
    QCOMPARE(r.window->quran->List2->item(r.window->quran->List2->count() - 1)->text(),
             QString("*1:204 - Riwana View"));  // 25 babs of 8 before it, then the fourth
    QVERIFY(r.reader.dir.read("/temp/had1.htm").find("\xDF\xCA\xC7\xC8 1") != std::string::npos);

    // The last kitab, far into the second text file.
    const std::string last = "1_" + std::to_string(test::GeneratedBookLayout().kitabs.back().entry);
    r.click(r.hadith().TreeView3, last.c_str());
    QVERIFY(r.hadith().TreeView4->topLevelItemCount() > 0);
    QCOMPARE(r.prompter.texts().size(), qsizetype(1));  // no error on the way
  }

 private:
  // The exact HTML the splash gives its view: one image from tvcss under the reader's root, with
  // no page margins.
  static std::string HadithLoadingPageFor(const HadithReader& r) {
    return "<body topmargin=0 leftmargin=0><img src='" + r.reader.dir.root() +
           "/tvcss/prog.gif'></body>";
  }
};

// Supplies main for this test class; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QALAMORA_UI_TEST_MAIN(HadithReaderTest)
#include "hadith_reader_test.moc"
