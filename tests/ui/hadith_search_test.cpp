// The hadith search window: single-book and merged searches, the checks
// before a search, the text options, stopping, saving and converting.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include "storage/folder_ini.h"
#include "support/hadith_fixture.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_hadith_search.h"
#include "ui/dialogs/merged_chapter_picker.h"
#include "ui/dialogs/single_book_picker.h"
#include "ui/main_window/lookup_tab.h"
#include "ui/widgets/tab_frame.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// A ReaderWindow whose hadith fixture is written before the dialog is built, since the book trees
// are checked right after construction with no LoadKitab call; the dialog's hooks are rerouted so
// each outcome can be read back from the test.
struct SearchWindow : ReaderWindow {
  SearchWindow() {
    test::WriteHadithFixture(reader.dir);
    dialog = std::make_unique<frmHadithSearch>(reader.folder, prompter);
    // Forwarded to the main window's lookup tab, so a convert ends up in txtLookup, where
    // singleBookSearchListsHitsAndConverts reads it.
    dialog->RunLookup = [this](const std::string& text) { window->lookup->RunLookup(text); };
    // Each history entry the dialog adds is kept in order, so a test can count the entries and
    // compare them whole.
    dialog->AddHistory = [this](const std::string& entry) {
      history << QString::fromStdString(entry);
    };
    // Every opened hadith key is appended, and only the last match is kept, which carries the
    // query and part used for highlighting.
    dialog->ShowHadith = [this](const std::string& key, const HadithMatch& match) {
      shownHadith.push_back(key);
      shownMatch = match;
    };
  }
  // Clicks book one and checks its only chapter.
  void chooseBookOne() {
    // The signal is emitted rather than a mouse click simulated; TreeView2 stays empty until a
    // book is clicked, so the click must come before the chapter is checked.
    emit dialog->TreeView1->itemClicked(dialog->TreeView1->topLevelItem(0), 0);
    dialog->TreeView2->topLevelItem(0)->setCheckState(0, Qt::Checked);
  }
  void search(const QString& typed) {
    // Every refusal and every result shows up only as prompter text, so callers check w.prompter
    // rather than a return value.
    dialog->txtSearch->setText(typed);
    dialog->cmdSearch->click();
  }
  // Book 2 made a copy of book 1, and both books given these titles.
  void twoBooksTitled(const std::string& one, const std::string& two) {
    // Each path is filled twice with %1: for example "/data/hadith/%1/tosh1.ini" becomes
    // ".../2/tosh1.ini" from ".../1/tosh1.ini". Book two then holds the same text, so "body" finds
    // two hits in each book.
    for (const char* file : {"/data/hadith/%1/tosh1.ini", "/data/hadith/%1/tosh2.ini",
                             "/data/hadith/%1/loc.ini", "/data/hadith/kitab/%1.ini"})
      reader.dir.write(QString(file).arg(2).toStdString(),
                       reader.dir.read(QString(file).arg(1).toStdString()));
    // The title goes both under the book's number in the "dir" section and into that book's own
    // "kitab" key; a failed write stops the calling test.
    for (auto [book, title] : {std::pair{"1", one}, std::pair{"2", two}}) {
      QVERIFY(WriteIniValue(reader.folder, kHadithConfigFile, "dir", book, title));
      QVERIFY(WriteIniValue(reader.folder, kHadithConfigFile, book, "kitab", title));
    }
    QVERIFY(WriteIniValue(reader.folder, kHadithConfigFile, "2", "tos", "5"));
    QVERIFY(WriteIniValue(reader.folder, kHadithConfigFile, "indexdoc", "2", "2"));
    // The book trees are reloaded here; without this call the dialog would keep the single book it
    // listed when it was built.
    dialog->LoadKitab();
  }
  int rows() const { return dialog->ListView1->topLevelItemCount(); }
  // Column 0's UserRole holds the hit's hadith key, for example "1_3", and not the printed number
  // shown as text.
  QString key(int row) const {
    return dialog->ListView1->topLevelItem(row)->data(0, Qt::UserRole).toString();
  }

  std::unique_ptr<frmHadithSearch> dialog;
  QStringList history;
  std::vector<std::string> shownHadith;
  HadithMatch shownMatch;
};

}  // namespace

class HadithSearchTest : public QObject {
  Q_OBJECT

 private slots:
  // Both the single-book tree (TreeView1) and the merge tree (TreeView3) list the two books,
  // showing the title as text and a "kit_" key as data. Clicking a book titles the chapter frame
  // after it and lists its one chapter unchecked.
  void opensWithTheBooks() {
    SearchWindow w;
    QCOMPARE(w.dialog->windowTitle(), QString("Search Sufran"));
    for (QTreeWidget* books : {w.dialog->TreeView1, w.dialog->TreeView3}) {
      QCOMPARE(books->topLevelItemCount(), 2);
      QCOMPARE(books->topLevelItem(0)->text(0), QString("Book One Title"));
      QCOMPARE(books->topLevelItem(0)->data(0, Qt::UserRole).toString(), QString("kit_1"));
    }
    QVERIFY(w.dialog->fraMerge->isHidden());
    QVERIFY(w.dialog->optEntire->isChecked());
    emit w.dialog->TreeView1->itemClicked(w.dialog->TreeView1->topLevelItem(0), 0);
    QCOMPARE(w.dialog->fraChapters->title(), QString("Book One Title"));
    QCOMPARE(w.dialog->TreeView2->topLevelItemCount(), 1);
    QCOMPARE(w.dialog->TreeView2->topLevelItem(0)->data(0, Qt::UserRole).toString(),
             QString("chap_1"));
    QCOMPARE(w.dialog->TreeView2->topLevelItem(0)->checkState(0), Qt::Unchecked);
  }

  // Each row gives the typed text, the selection state to build and the single prompt that the
  // search must end with.
  void checksBeforeASearch_data() {
    QTest::addColumn<QString>("typed");
    // 0 nothing, 1 book clicked, 2 chapter checked, 3 multi-search, 4 multi-search with a book
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("message");
    // An all-space entry counts as blank. In the last row, "bo " has three characters, passes the
    // length check and runs a search, while the two-character "ab" is refused.
    QTest::newRow("blank") << "   " << 2 << "Please enter an arabic search keyword!";
    QTest::newRow("short") << "ab" << 2 << "The search keyword must be more than 3 latters";
    QTest::newRow("no book") << "body" << 0
                             << "For single kitab search, please select a kitab to search.";
    QTest::newRow("no chapter") << "body" << 1
                                << "You need to select at least one chapter to search.";
    QTest::newRow("multi without a book")
        << "body" << 3 << "You need to select kitab to search to.";
    // The multi-book search offers its choice but walks no chapter.
    QTest::newRow("multi with a book") << "body" << 4 << "Search end with 0 result for 'body'.";
    QTest::newRow("two letters and a space") << "bo " << 2 << "Search end with 0 result for 'bo '.";
  }
  // Whether a search is refused or finished, the box is enabled again and the button shows
  // "&Search" again, so no path leaves the dialog looking busy.
  void checksBeforeASearch() {
    QFETCH(QString, typed);
    QFETCH(int, choice);
    QFETCH(QString, message);
    SearchWindow w;
    if (choice == 1) emit w.dialog->TreeView1->itemClicked(w.dialog->TreeView1->topLevelItem(0), 0);
    if (choice == 2) w.chooseBookOne();
    // Choices 3 and 4 both turn on multi-book mode; 4 also checks book one in TreeView1 itself,
    // since no chapter is involved there.
    if (choice >= 3) w.dialog->chkMulti->click();
    if (choice == 4) w.dialog->TreeView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w.search(typed);
    QCOMPARE(w.prompter.texts(), QStringList{message});
    QVERIFY(w.dialog->txtSearch->isEnabled());
    QCOMPARE(w.dialog->cmdSearch->text(), QString("&Search"));
  }

  // Book one's chapter holds two hits for "body", keys 1_3 and 1_5. Their columns are the printed
  // number, the book name, the chapter caption and the printed number joined to the stored text.
  void singleBookSearchListsHitsAndConverts() {
    SearchWindow w;
    w.chooseBookOne();
    w.search("body");
    QCOMPARE(w.prompter.texts(), QStringList{"Search end with 2 result for 'body'."});
    QCOMPARE(w.rows(), 2);
    QCOMPARE(w.key(0), QString("1_3"));
    QCOMPARE(w.key(1), QString("1_5"));
    const QTreeWidgetItem* first = w.dialog->ListView1->topLevelItem(0);
    QCOMPARE(first->text(0), QString("12"));
    QCOMPARE(first->text(1), QString("Book One"));
    QCOMPARE(first->text(2), w.dialog->TreeView2->topLevelItem(0)->text(0));
    QCOMPARE(first->text(3), QString("12 - ###chain###body###note"));
    // Exactly one history entry follows a finished search, and it is compared as a whole string.
    QCOMPARE(w.history, QStringList{"Search- Hadith = #*3:1;*5:1;"});
    QCOMPARE(w.dialog->Panel2->text(), QString("Overall found: 2"));

    // A double-click on row 1 passes that row's key, 1_5, to ShowHadith.
    emit w.dialog->ListView1->itemDoubleClicked(w.dialog->ListView1->topLevelItem(1), 0);
    QCOMPARE(w.shownHadith, std::vector<std::string>{"1_5"});

    // Only the checked row is saved: the record starts with the name typed at the prompt and lists
    // just 1_3, then ends with the query "body".
    w.dialog->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w.prompter.inputs = {QString("hadith hits")};
    w.dialog->cmdSave->click();
    const std::string record = ReadIniValue(w.reader.folder, "/data/search.ini", "search", "2");
    QVERIFY2(record.starts_with("hadith hits@h@1_3,@"), record.c_str());
    QVERIFY2(record.ends_with("@body@1"), record.c_str());

    // Convert asks first. The Yes answer leads to the hits' printed numbers (12 for the first row)
    // going into the lookup box, the main window switching to tab 2 and the dialog closing as
    // accepted.
    w.prompter.answers = {PromptAnswer::Yes};
    w.dialog->cmdConvert->click();
    QCOMPARE(w.window->lookup->txtLookup->text(), QString("*12:1;*14:1;"));
    QCOMPARE(w.window->SSTab1->currentIndex(), 2);
    QCOMPARE(w.dialog->result(), int(QDialog::Accepted));
  }

  // Each row names a radio button by its object name, a query and the number of hits expected in
  // book one's chapter.
  void textOptionChoosesThePartSearched_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("hits");
    QTest::newRow("entire finds the chain") << "optEntire"
                                            << "chain" << 1;
    QTest::newRow("matan has no chain") << "optMatan"
                                        << "chain" << 0;
    QTest::newRow("matan finds the body") << "optMatan"
                                          << "body" << 1;
    QTest::newRow("sanad finds the notes") << "optSanad"
                                           << "note" << 1;
    // Without a chain the parts shift: a lone "#MATAN#" body is searched as the chain.
    QTest::newRow("sanad of a text without chain") << "optSanad"
                                                   << "body only" << 1;
    QTest::newRow("matan of a text without chain") << "optMatan"
                                                   << "body only" << 0;
  }
  void textOptionChoosesThePartSearched() {
    QFETCH(QString, option);
    QFETCH(QString, query);
    QFETCH(int, hits);
    SearchWindow w;
    // findChild looks up the data's object name, so a renamed radio button gives a null pointer
    // here and the test crashes.
    w.dialog->findChild<QRadioButton*>(option)->setChecked(true);
    w.chooseBookOne();
    w.search(query);
    QCOMPARE(w.rows(), hits);
    // With no row there is nothing to open, so only the hit count is checked.
    if (hits == 0) return;
    // A hit opened carries the query and the part searched, for its highlight.
    emit w.dialog->ListView1->itemDoubleClicked(w.dialog->ListView1->topLevelItem(0), 0);
    QCOMPARE(QString::fromStdString(w.shownMatch.utf8Query), query);
    // optEntire is the fallback for any other option name, matching the data rows.
    const HadithPart part = option == "optMatan"   ? HadithPart::Matan
                            : option == "optSanad" ? HadithPart::Sanad
                                                   : HadithPart::Entire;
    // Both sides are cast to int, so the enum values can be compared and printed on failure.
    QCOMPARE(int(w.shownMatch.part), int(part));
  }

  // An option's mnemonic followed at once by Enter searches the part the
  // reader named (a mnemonic's click on a radio button lands 100 ms later).
  void textOptionMnemonicThenEnter() {
    SearchWindow w;
    w.chooseBookOne();
    w.dialog->txtSearch->setText("chain");
    w.dialog->show();
    w.dialog->activateWindow();
    // Key clicks go to the focus widget, which needs the window active; without this wait Alt+M
    // could land nowhere.
    QVERIFY(QTest::qWaitForWindowActive(w.dialog.get()));
    w.dialog->txtSearch->setFocus();
    // Return follows Alt+M with no wait in between, so a search that read the radio buttons before
    // the mnemonic took effect would still search the entire text and find "chain".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(w.dialog->optMatan->isChecked());
    QVERIFY(!w.prompter.shown.empty());  // the search ran and said how it ended
    QCOMPARE(w.rows(), 0);               // "chain" is in the chain, not the matan
  }

  // Merge mode swaps the single-book frame for the chapter picker. Chapters are keyed as
  // book_chapter, for example "1_1", and each is added by double-click after a yes/no question.
  void mergedSearchWalksTheSelectedChapters() {
    SearchWindow w;
    w.dialog->EnterMergeMode();
    QCOMPARE(w.dialog->windowTitle(), QString("Sufran Search (Merge Search is enabled)"));
    QVERIFY(w.dialog->fraSingle->isHidden());
    QVERIFY(w.dialog->TreeView5->isEnabled());
    emit w.dialog->TreeView3->itemClicked(w.dialog->TreeView3->topLevelItem(0), 0);
    QCOMPARE(w.dialog->TreeView4->topLevelItemCount(), 1);
    QTreeWidgetItem* chapter = w.dialog->TreeView4->topLevelItem(0);
    QCOMPARE(chapter->data(0, Qt::UserRole).toString(), QString("1_1"));
    // The three answers serve three double-clicks: the declined first adds nothing, the second
    // adds the chapter, and the repeat still leaves one row and ends with the already-found
    // message.
    w.prompter.answers = {PromptAnswer::No, PromptAnswer::Yes, PromptAnswer::Yes};
    emit w.dialog->TreeView4->itemDoubleClicked(chapter, 0);  // No
    QCOMPARE(w.dialog->TreeView5->topLevelItemCount(), 0);
    emit w.dialog->TreeView4->itemDoubleClicked(chapter, 0);
    emit w.dialog->TreeView4->itemDoubleClicked(chapter, 0);  // the same chapter again
    QCOMPARE(w.dialog->TreeView5->topLevelItemCount(), 1);
    QCOMPARE(w.dialog->TreeView5->topLevelItem(0)->text(0), chapter->text(0) + " (Book One Title)");
    QCOMPARE(w.prompter.texts().last(),
             QString("The selected chapter was already found in the 'Selected Chapter'"));

    // Earlier prompts are cleared so that only the search's closing message is compared.
    w.prompter.shown.clear();
    w.search("body");
    QCOMPARE(w.prompter.texts(), QStringList{"Search end with 2 result for 'body'."});
    QCOMPARE(w.key(1), QString("1_5"));

    // Removal acts on the current item and asks for confirmation, answered here with Yes.
    w.dialog->TreeView5->setCurrentItem(w.dialog->TreeView5->topLevelItem(0));
    w.prompter.answers = {PromptAnswer::Yes};
    w.dialog->mnRemove->trigger();
    QCOMPARE(w.dialog->TreeView5->topLevelItemCount(), 0);
  }

  // Two books whose titles differ only past the column's first width: the
  // merged search's rows still tell them apart, and "Chapter List" shows the
  // clicked book's title whole.
  void mergedSearchTellsTheBooksApart() {
    SearchWindow w;
    // The titles are identical up to "Book", so a column cut to its first width would show both
    // books the same.
    const QString one = "Demonstration Book One (sample texts, not hadith)";
    const QString two = "Demonstration Book Two (sample texts, not hadith)";
    w.twoBooksTitled(one.toStdString(), two.toStdString());
    w.dialog->EnterMergeMode();
    w.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.dialog.get()));
    w.prompter.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    // For each book the test clicks it in TreeView3, then double-clicks its first chapter, so
    // TreeView5 ends with one chapter from each book.
    for (int book : {0, 1}) {
      emit w.dialog->TreeView3->itemClicked(w.dialog->TreeView3->topLevelItem(book), 0);
      emit w.dialog->TreeView4->itemDoubleClicked(w.dialog->TreeView4->topLevelItem(0), 0);
    }
    QGroupBox* chapters = w.dialog->fraMerge->fraMergeChapters;
    // The frame shows the book clicked last, in full.
    QCOMPARE(chapters->title(), two);
    // The frame's width is polled because the layout settles only after events are processed.
    QTRY_VERIFY(chapters->width() >= chapters->minimumSizeHint().width());

    w.search("body");
    // Four rows come back, two per book, since book two copies book one; rows 0 and 2 show that
    // book one's hits come first.
    QCOMPARE(w.rows(), 4);
    QTreeWidget* list = w.dialog->ListView1;
    QCOMPARE(list->topLevelItem(0)->text(1), one);
    QCOMPARE(list->topLevelItem(2)->text(1), two);
    // The widest size hint among the book-name cells is the least width column 1 may have; it is
    // polled because column resizing can be deferred.
    int widest = 0;
    for (int row = 0; row < w.rows(); ++row)
      widest = std::max(widest, list->sizeHintForIndex(list->model()->index(row, 1)).width());
    QTRY_VERIFY(list->columnWidth(1) >= widest);
  }

  void stopMidSearchKeepsTheHitsAndTheHistory() {
    SearchWindow w;
    w.chooseBookOne();
    // rowsInserted fires for each hit, so the guard acts on the first hit only, while the search
    // is still running.
    bool once = false;
    QObject::connect(w.dialog->ListView1->model(), &QAbstractItemModel::rowsInserted, [&] {
      if (once) return;
      once = true;
      QVERIFY(!w.dialog->txtSearch->isEnabled());
      // Closing mid-search is refused with a warning instead of ending the dialog.
      w.dialog->reject();
      // While a search runs, cmdSearch asks whether to stop; the queued Yes stops the search, and
      // the hits already listed stay.
      w.dialog->cmdSearch->click();
    });
    w.prompter.answers = {PromptAnswer::Yes};
    w.search("body");
    // The stop is seen before the next bab, so the first bab's hits are all in.
    QCOMPARE(w.prompter.texts(),
             (QStringList{"Please stop the current search before you exit!",
                          "Are you sure to stop search?", "Search ended by user.",
                          "Search end with 2 result for 'body'."}));
    // A stopped search still adds its one history entry.
    QCOMPARE(w.history.size(), 1);
    QVERIFY(w.dialog->txtSearch->isEnabled());
  }

  // Driver steps are used in order, one per dialog opened: the first rejects the plain search, and
  // the second records whether the merge menu opened the window with chkMerge set.
  void menuItemsOpenTheWindow() {
    ReaderWindow r;
    bool mergedMode = false;
    r.driver.steps.push_back([](QDialog&) { return int(QDialog::Rejected); });
    r.driver.steps.push_back([&](QDialog& dialog) {
      mergedMode = static_cast<frmHadithSearch&>(dialog).chkMerge->isChecked();
      return int(QDialog::Rejected);
    });
    r.window->mnSearchHadith->trigger();
    r.window->mnMergeSearch->trigger();
    QCOMPARE(r.driver.opened, (QStringList{"frmHadithSearch", "frmHadithSearch"}));
    QVERIFY(mergedMode);
  }
};

QALAMORA_UI_TEST_MAIN(HadithSearchTest)
#include "hadith_search_test.moc"
