// The saved search results window: listing, opening a record, opening a hit,
// deleting, converting into a lookup, and a result saved by a search reopened.
#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "storage/folder_ini.h"
#include "support/hadith_fixture.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_in_action.h"
#include "ui/dialogs/frm_open_search.h"
#include "ui/dialogs/frm_search_translation.h"
#include "ui/main_window/lookup_tab.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/tab_frame.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// A ReaderWindow with the hadith fixture and four saved records. Record 2 is a Quran result with
// two hits. Record 3 is empty. Record 4 holds only a name and a kind. Record 5 is a Hadith result
// with one hit. The fields are separated by "@": name, kind (q or h), hits (each text#key, each
// ending in a comma), date, query and count.
struct SavedWindow : ReaderWindow {
  SavedWindow() {
    test::WriteHadithFixture(reader.dir);
    reader.dir.writeIni("/data/search.ini",
                        {{"search",
                          {{"2", "verses@q@qur_a#255_2,wardan#1_1,@13/12/2026 05:00@Allah@2"},
                           {"3", ""},
                           {"4", "cut short@q"},
                           {"5", "narrations@h@1_3,@13/12/2026 06:00@body@1"}}}});
  }
  // Each call builds a new frmOpenSearch, replacing the one before, so a test can reopen the
  // window after a conversion or a save. RunLookup goes to the main window's lookup tab.
  // ShowHadith only records the key and query, so the tests can see which hit was opened.
  void open() {
    dialog = std::make_unique<frmOpenSearch>(reader.folder, prompter, *window, views.factory());
    dialog->RunLookup = [this](const std::string& text) { window->lookup->RunLookup(text); };
    dialog->ShowHadith = [this](const std::string& key, const HadithMatch& match) {
      hadithShown.push_back(key);
      hadithQuery = match.utf8Query;
    };
  }
  // Emits itemClicked directly, as a mouse click on the row would, so the record opens without a
  // real input event.
  void click(int item) { emit dialog->List1->itemClicked(dialog->List1->item(item)); }
  // The first three columns of one result row.
  QStringList row(int index) const {
    const QTreeWidgetItem* item = dialog->ListView1->topLevelItem(index);
    return {item->text(0), item->text(1), item->text(2)};
  }
  // The raw stored value of one record. It is empty once the record is deleted, or if the key was
  // never written.
  std::string record(const char* key) const {
    return ReadIniValue(reader.folder, "/data/search.ini", "search", key);
  }

  // Owned here so that open() can replace it.
  std::unique_ptr<frmOpenSearch> dialog;
  std::vector<std::string> hadithShown;
  std::string hadithQuery;
};

}  // namespace

class SavedResultsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Record 3 is empty and is left out, so only three rows are listed. Record 4 is listed but has
  // no hits. Clicking it leaves the status text and the results as they were, enables no button
  // and does not rewrite the record.
  void listsEveryRecordButTheEmptyOne() {
    SavedWindow w;
    w.open();
    QCOMPARE(w.dialog->windowTitle(), QString("User Data: Saved Search Result"));
    QCOMPARE(w.dialog->List1->count(), 3);
    QCOMPARE(w.dialog->List1->item(0)->text(), QString("verses (Quran)"));
    QCOMPARE(w.dialog->List1->item(1)->text(), QString("cut short (Quran)"));
    QCOMPARE(w.dialog->List1->item(2)->text(), QString("narrations (Hadith)"));
    QCOMPARE(w.prompter.shown.size(), size_t(0));
    QCOMPARE(w.dialog->Panel1->text(), QString("Ready."));
    QVERIFY(!w.dialog->cmdDelete->isEnabled());
    // A record cut short is listed, but opening it changes nothing.
    w.click(1);
    QCOMPARE(w.dialog->Panel1->text(), QString("Ready."));
    QCOMPARE(w.dialog->ListView1->topLevelItemCount(), 0);
    QVERIFY(!w.dialog->cmdDelete->isEnabled());
    QCOMPARE(w.record("4"), std::string("cut short@q"));
  }

  // The frame title comes from the record's name, Panel1 from its date and query, and Panel2 from
  // its count field. Each hit gives one row, with the verse in column 0 and the text's name in
  // column 2.
  void openingARecordListsItsRows() {
    SavedWindow w;
    w.open();
    w.click(0);
    QCOMPARE(w.dialog->fraResult->title(), QString("Result save under 'verses'"));
    QCOMPARE(w.dialog->ListView1->topLevelItemCount(), 2);
    QCOMPARE(w.row(0)[0], QString("Ayat 255"));
    QCOMPARE(w.row(0)[2], QString("Arabic"));
    QCOMPARE(w.row(1)[0], QString("Ayat 1"));
    QCOMPARE(w.row(1)[2], QString("English"));
    QCOMPARE(w.dialog->Panel1->text(),
             QString("Search committed on 13/12/2026 05:00 for term: 'Allah'"));
    QCOMPARE(w.dialog->Panel2->text(), QString("Total Found: 2 item(s)."));
    QVERIFY(w.dialog->cmdDelete->isEnabled());
    QVERIFY(w.dialog->cmdConvert->isEnabled());

    // Record 5 is a Hadith record. Its double-clicked row hands the key and the saved query to
    // ShowHadith.
    w.click(2);
    QCOMPARE(w.row(0), (QStringList{"Hadith 12", "Book One", "Kitab of Tests"}));
    emit w.dialog->ListView1->itemDoubleClicked(w.dialog->ListView1->topLevelItem(0), 0);
    QCOMPARE(w.hadithShown, std::vector<std::string>{"1_3"});
    QCOMPARE(w.hadithQuery, std::string("body"));
  }

  // From row 0, two Down presses reach row 2. Each change of the current row opens that row's
  // record, as a click does. Return on the current hit then opens it, as a double-click does.
  void theKeyboardAloneOpensARecordAndItsHit() {
    SavedWindow w;
    w.open();
    w.dialog->List1->setCurrentRow(0);
    QTest::keyClick(w.dialog->List1, Qt::Key_Down);
    QTest::keyClick(w.dialog->List1, Qt::Key_Down);
    QCOMPARE(w.dialog->fraResult->title(), QString("Result save under 'narrations'"));
    w.dialog->ListView1->setCurrentItem(w.dialog->ListView1->topLevelItem(0));
    QTest::keyClick(w.dialog->ListView1, Qt::Key_Return);
    QCOMPARE(w.hadithShown, std::vector<std::string>{"1_3"});
  }

  // A verse hit opens frmInAction, whose title names the verse and the text. The page it writes to
  // muj4.htm underlines the saved query.
  void verseHitShowsTheSavedQuery() {
    SavedWindow w;
    w.open();
    w.click(0);
    QString title;
    bool loadVisible = true;
    w.driver.steps.push_back([&](QDialog& dialog) {
      title = dialog.windowTitle();
      loadVisible = !static_cast<frmInAction&>(dialog).cmdLoad->isHidden();
      return int(QDialog::Rejected);
    });
    emit w.dialog->ListView1->itemDoubleClicked(w.dialog->ListView1->topLevelItem(1), 0);
    QVERIFY2(title.startsWith("Ayat 1 , Surah ") && title.endsWith(" - English"),
             qPrintable(title));
    // The reader can go on reading there.
    QVERIFY(loadVisible);
    QVERIFY(w.reader.dir.read("/temp/muj4.htm").find("<u>Allah</u>") != std::string::npos);
  }

  // The answers are consumed in order. No keeps record 2, then Yes removes it. After the removal
  // the list drops to two rows and the window returns to its empty state.
  void deleteAsksThenRemovesTheRecord() {
    SavedWindow w;
    w.open();
    w.click(0);
    w.prompter.answers = {PromptAnswer::No, PromptAnswer::Yes};
    w.dialog->cmdDelete->click();
    QVERIFY(!w.record("2").empty());
    w.dialog->cmdDelete->click();
    QVERIFY(w.record("2").empty());
    QCOMPARE(w.dialog->List1->count(), 2);
    QCOMPARE(w.dialog->ListView1->topLevelItemCount(), 0);
    QVERIFY(!w.dialog->cmdDelete->isEnabled());
    QVERIFY(!w.dialog->cmdConvert->isEnabled());
    QCOMPARE(w.dialog->Panel1->text(), QString("Ready."));
    QVERIFY(w.dialog->Panel2->text().isEmpty());
    QVERIFY(w.prompter.texts().contains("Are you sure to permanently remove this result?"));
  }

  // The Quran record converts its hits, joined with ";", into the lookup text. The lookup tab
  // (page 2) comes forward and the dialog is accepted. The Hadith record, converted from a new
  // window, gives "*12:1".
  void convertRunsTheLookup() {
    SavedWindow w;
    w.open();
    w.click(0);
    w.prompter.answers = {PromptAnswer::Yes};
    w.dialog->cmdConvert->click();
    QCOMPARE(w.window->lookup->txtLookup->text(), QString("255:2;1:1"));
    QCOMPARE(w.window->SSTab1->currentIndex(), 2);
    QCOMPARE(w.dialog->result(), int(QDialog::Accepted));

    w.open();
    // The conversion below asks once, and this Yes is its answer.
    w.click(2);  // hadith rows become printed numbers of their book
    w.prompter.answers = {PromptAnswer::Yes};
    w.dialog->cmdConvert->click();
    QCOMPARE(w.window->lookup->txtLookup->text(), QString("*12:1"));
  }

  // The search window saves its selected hits under the name taken from prompter.inputs. The
  // result is the first free key, 6. Record 3 is not listed, so the new record is row 3 of List1.
  void aSearchSavedIsReopened() {
    SavedWindow w;
    FrmSearchTranslation search(w.reader.folder, w.prompter, *w.window, w.views.factory());
    search.TreeView1->topLevelItem(1)->setCheckState(0, Qt::Checked);  // English
    search.txtSearch->setText("deity");
    search.cmdSearch->click();
    search.chkSelectAll->click();
    w.prompter.inputs = {QString("mine")};
    search.cmdSave->click();
    QCOMPARE(w.prompter.texts().last(), QString("The result was saved under name 'mine'"));
    w.open();
    QCOMPARE(w.dialog->List1->item(3)->text(), QString("mine (Quran)"));
    w.click(3);
    QCOMPARE(w.row(0)[0], QString("Ayat 255"));
    QVERIFY(w.dialog->Panel1->text().endsWith("for term: 'deity'"));
  }

  // The query is the record's one field that may hold "@".
  void aSearchForAnAddressIsReopened() {
    // Text 1_1 of the translation file is rewritten to hold the query, which contains "@". A count
    // of 1 in Panel2 shows that the count field still reads correctly after that query.
    SavedWindow w;
    w.reader.dir.writeIni("/data/translation/wardan.ini", {{"1", {{"1_1", "write to a@b.c"}}}});
    FrmSearchTranslation search(w.reader.folder, w.prompter, *w.window, w.views.factory());
    search.TreeView1->topLevelItem(1)->setCheckState(0, Qt::Checked);  // English
    search.txtSearch->setText("a@b");
    search.cmdSearch->click();
    search.chkSelectAll->click();
    w.prompter.inputs = {QString("mail")};
    search.cmdSave->click();
    w.open();
    QCOMPARE(w.dialog->List1->item(3)->text(), QString("mail (Quran)"));
    w.click(3);
    QCOMPARE(w.row(0)[0], QString("Ayat 1"));
    QVERIFY2(w.dialog->Panel1->text().endsWith("for term: 'a@b'"),
             qPrintable(w.dialog->Panel1->text()));
    QCOMPARE(w.dialog->Panel2->text(), QString("Total Found: 1 item(s)."));
  }

  // A Russian query of a UTF-8 text is kept exactly, though the file is in
  // the code page: the list shows it, and its hit opens with the highlight.
  void aQueryTheCodePageCannotHoldIsReopened() {
    // textopt.ini registers ru8 as a UTF-8 text. The query is typed in a different letter case
    // from the verse text and must still match it.
    SavedWindow w;
    for (auto [key, value] :
         {std::pair{"avail", "1"}, std::pair{"lang", "ru"}, std::pair{"listname", "Russian"},
          std::pair{"charset", "utf-8"}, std::pair{"dir", "ltr"}})
      QVERIFY(WriteIniValue(w.reader.folder, "/data/textopt.ini", "ru8", key, value));
    w.reader.dir.writeIni(
        "/data/translation/ru8.ini",
        {{"1", {{"1_1", "\u0412\u043E \u0438\u043C\u044F \u0410\u043B\u043B\u0430\u0445\u0430"}}}});
    FrmSearchTranslation search(w.reader.folder, w.prompter, *w.window, w.views.factory());
    QTreeWidgetItem* russian = nullptr;
    for (int i = 0; i < search.TreeView1->topLevelItemCount(); ++i)
      if (search.TreeView1->topLevelItem(i)->data(0, Qt::UserRole).toString() == "ru8")
        russian = search.TreeView1->topLevelItem(i);
    QVERIFY(russian);
    russian->setCheckState(0, Qt::Checked);
    const QString query = QString::fromUtf8("\u0418\u041C\u042F");  // any letter case
    search.txtSearch->setText(query);
    search.cmdSearch->click();
    QCOMPARE(search.ListView1->topLevelItemCount(), 1);
    search.chkSelectAll->click();
    w.prompter.inputs = {QString("russian")};
    search.cmdSave->click();
    QCOMPARE(w.prompter.texts().last(), QString("The result was saved under name 'russian'"));
    // The query is stored as numeric character references. The expected record copies its own date
    // field, field 3, because that value depends on the moment of saving.
    QCOMPARE(w.record("6"), "russian@q@ru8#1_1,@" +
                                ToQString(w.record("6")).split('@')[3].toStdString() +
                                "@&#1048;&#1052;&#1071;@1");

    w.open();
    QCOMPARE(w.dialog->List1->item(3)->text(), QString("russian (Quran)"));
    w.click(3);
    QCOMPARE(w.row(0)[0], QString("Ayat 1"));
    QCOMPARE(w.row(0)[2], QString("Russian"));
    QVERIFY2(w.dialog->Panel1->text().endsWith("for term: '" + query + "'"),
             qPrintable(w.dialog->Panel1->text()));
    // This step rejects the frmInAction dialog opened by the double-click below. The page is
    // checked only after the dialog has closed.
    w.driver.steps.push_back([](QDialog&) { return int(QDialog::Rejected); });
    emit w.dialog->ListView1->itemDoubleClicked(w.dialog->ListView1->topLevelItem(0), 0);
    const std::string page = w.reader.dir.read("/temp/muj4.htm");
    QVERIFY2(page.find("<u>\u0438\u043C\u044F</u>") != std::string::npos, page.c_str());
  }

  // Each pass saves a result while ar_SA or fa_IR is the default locale. The default is restored
  // before any check, so a failing check cannot leave it set for later tests. The stored date must
  // parse with the C locale in that locale's short format and give today.
  void aSavedDateReadsBackUnderEveryLocale() {
    for (const char* name : {"ar_SA", "fa_IR"}) {
      const QLocale locale{QString(name)};
      QLocale::setDefault(locale);
      SavedWindow w;
      FrmSearchTranslation search(w.reader.folder, w.prompter, *w.window, w.views.factory());
      search.TreeView1->topLevelItem(1)->setCheckState(0, Qt::Checked);  // English
      search.txtSearch->setText("deity");
      search.cmdSearch->click();
      search.chkSelectAll->click();
      w.prompter.inputs = {QString("mine")};
      search.cmdSave->click();
      QLocale::setDefault(QLocale::system());
      // name "@q@" keys "@" date "@" query "@" count
      const QStringList fields = ToQString(w.record("6")).split('@');
      QCOMPARE(fields.size(), 6);
      const QDateTime saved =
          QLocale::c().toDateTime(fields[3], locale.dateTimeFormat(QLocale::ShortFormat));
      QVERIFY2(saved.isValid(), qPrintable(fields[3]));
      QCOMPARE(saved.date(), QDate::currentDate());
    }
  }

  // The menu item and the toolbar button must each open frmOpenSearch once.
  void menuAndToolbarOpenTheWindow() {
    ReaderWindow r;
    r.window->mnSAvedResult->trigger();
    r.button("BtnSearchResult")->click();
    QCOMPARE(r.driver.opened, (QStringList{"frmOpenSearch", "frmOpenSearch"}));
  }
};

QALAMORA_UI_TEST_MAIN(SavedResultsWindowTest)
#include "saved_results_window_test.moc"
