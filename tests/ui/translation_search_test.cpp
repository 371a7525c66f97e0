// The translation search window: the query checks, the search with its
// history entry, the stop question, select all, the detailed verse window and
// the conversion into a lookup.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_in_action.h"
#include "ui/dialogs/frm_search_translation.h"
#include "ui/main_window/lookup_tab.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/tab_frame.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// Windows-1256: "ahmad" with hamza on its alif, and with plain alif.
const std::string kAhmadHamza = "\xC3\xCD\xE3\xCF";
const std::string kAhmadPlain = "\xC7\xCD\xE3\xCF";

// The main window plus a translation search dialog whose hooks feed the window's lookup tab and
// history list. The Arabic translation is replaced by a single verse, key 1_2 in section 1.
struct SearchWindow : ReaderWindow {
  SearchWindow() {
    reader.dir.writeIni("/data/translation/qur_a.ini", {{"1", {{"1_2", kAhmadHamza}}}});
    dialog =
        std::make_unique<FrmSearchTranslation>(reader.folder, prompter, *window, views.factory());
    dialog->RunLookup = [this](const std::string& text) { window->lookup->RunLookup(text); };
    dialog->AddHistory = [this](const std::string& entry) {
      window->quran->List2->addItem(ToQString(entry));
    };
  }
  // Checks the text node whose list name is `name`.
  void choose(const QString& name) {
    for (int i = 0; i < dialog->TreeView1->topLevelItemCount(); ++i)
      if (dialog->TreeView1->topLevelItem(i)->text(0) == name)
        return dialog->TreeView1->topLevelItem(i)->setCheckState(0, Qt::Checked);
    QFAIL(qPrintable("no text " + name));
  }
  void search(const QString& typed) {
    dialog->txtSearch->setText(typed);
    dialog->cmdSearch->click();
  }
  int rows() const { return dialog->ListView1->topLevelItemCount(); }
  QByteArray key(int row) const {
    // Each hit row keeps its key as UserRole data: the text name, a # sign, then the verse, as in
    // wardan#1_1.
    return dialog->ListView1->topLevelItem(row)->data(0, Qt::UserRole).toByteArray();
  }
  QString lastHistory() const {
    const QListWidget* history = window->quran->List2;
    // The newest history entry is the last row; the list must not be empty.
    return history->item(history->count() - 1)->text();
  }

  std::unique_ptr<FrmSearchTranslation> dialog;
};

const QString kAllahFound2 = "Search end with 2 result for 'allah'.";

}  // namespace

class TranslationSearchTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTranslationsAndArabicTexts() {
    SearchWindow w;
    FrmSearchTranslation& d = *w.dialog;
    QCOMPARE(d.windowTitle(), QString("Search Translations of Al-Quran"));
    QStringList texts;
    for (int i = 0; i < d.TreeView1->topLevelItemCount(); ++i) {
      texts << d.TreeView1->topLevelItem(i)->text(0);
      QCOMPARE(d.TreeView1->topLevelItem(i)->checkState(0), Qt::Unchecked);
    }
    // The verse pictures have no text to search.
    QCOMPARE(texts, (QStringList{"Arabic (Arabic)", "English"}));
    QCOMPARE(d.TreeView2->topLevelItemCount(), 114);
    QVERIFY(!d.chkVariants->isChecked());
  }

  void queryChecksInOrder_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("surahs");
    QTest::addColumn<bool>("text");
    QTest::addColumn<QString>("message");
    // The checks run in a fixed order. A blank string fails first even though surahs and a text
    // are chosen.
    QTest::newRow("empty") << "   " << true << true << "Your search string is empty.";
    // "ab  " trims to two characters, so the length message comes before the surah and text
    // checks.
    QTest::newRow("short after trimming")
        << "ab  " << true << true << "Search string must more than 3 chars.";
    QTest::newRow("no surah") << "abc" << false << true << "You need to select surah first.";
    QTest::newRow("no text") << "abc" << true << false
                             << "You need to select at least one translation";
    // Three characters pass. "dei" matches only the English verse of surah 2, so there is one
    // result.
    QTest::newRow("exactly three")
        << "dei" << true << true << "Search end with 1 result for 'dei'.";
  }
  void queryChecksInOrder() {
    QFETCH(QString, typed);
    QFETCH(bool, surahs);
    QFETCH(bool, text);
    QFETCH(QString, message);
    SearchWindow w;
    // Two clicks on the all-surah box leave no surah chosen.
    if (!surahs) {
      w.dialog->chkAllSurah->click();  // checks every surah...
      w.dialog->chkAllSurah->click();  // ...then clears them all
    }
    if (text) w.choose("English");
    w.search(typed);
    // A refused query leaves the box, the text frame and the Search button as they were before the
    // search.
    QCOMPARE(w.prompter.texts(), QStringList{message});
    QVERIFY(w.dialog->txtSearch->isEnabled());
    QVERIFY(w.dialog->fraText->isEnabled());
    QCOMPARE(w.dialog->cmdSearch->text(), QString("&Search"));
  }

  void searchAddsItsHistoryEntryAndConvertsToALookup() {
    SearchWindow w;
    w.choose("English");
    // The history keeps " allah" with its leading space, while both English verses match through
    // "Allah".
    w.search(" allah");  // case ignored; the box text goes into the history as typed
    QCOMPARE(w.prompter.texts(), QStringList{kAllahFound2});
    QCOMPARE(w.rows(), 2);
    QCOMPARE(w.key(0), QByteArray("wardan#1_1"));
    // The row key puts the verse before the surah: 255_2 is verse 255 of surah 2.
    QCOMPARE(w.key(1), QByteArray("wardan#255_2"));
    QCOMPARE(w.lastHistory(), QString("Search-( allah) = #1:1;255:2;"));
    QCOMPARE(w.dialog->Panel2->text(), QString("Overall found: 2"));
    QVERIFY(w.dialog->cmdConvert->isEnabled());

    w.dialog->chkSelectAll->click();
    QCOMPARE(w.dialog->ListView1->topLevelItem(0)->checkState(0), Qt::Checked);
    QCOMPARE(w.dialog->ListView1->topLevelItem(1)->checkState(0), Qt::Checked);

    // The first convert question gets No, the second Yes.
    w.prompter.answers = {PromptAnswer::No, PromptAnswer::Yes};
    w.dialog->cmdConvert->click();  // No: nothing happens
    QVERIFY(w.window->lookup->txtLookup->text().isEmpty());
    w.dialog->cmdConvert->click();
    // The lookup box receives the same verse list as the history entry, the window switches to tab
    // 2 and the dialog is accepted.
    QCOMPARE(w.window->lookup->txtLookup->text(), QString("1:1;255:2;"));
    QCOMPARE(w.window->SSTab1->currentIndex(), 2);
    QCOMPARE(w.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(w.prompter.unscripted, 0);
  }

  void noResultShowsItsOwnMessage() {
    SearchWindow w;
    const int history = w.window->quran->List2->count();
    w.choose("English");
    w.search("zebra");
    QCOMPARE(w.prompter.texts(), QStringList{"You search returned no result."});
    // A search with no hit adds no history entry.
    QCOMPARE(w.window->quran->List2->count(), history);
    QVERIFY(!w.dialog->cmdSave->isEnabled());
    QVERIFY(!w.dialog->cmdConvert->isEnabled());
    QVERIFY(!w.dialog->chkSelectAll->isEnabled());
  }

  void stoppedSearchStillAddsItsHistoryEntry() {
    SearchWindow w;
    w.choose("English");
    bool once = false;
    // On the first inserted row, while the search is still running, the handler tries to close the
    // dialog and then presses Stop. The messages checked below show the close being refused and
    // the stop confirmed.
    QObject::connect(w.dialog->ListView1->model(), &QAbstractItemModel::rowsInserted, [&] {
      if (once) return;
      once = true;
      QVERIFY(!w.dialog->txtSearch->isEnabled());
      QCOMPARE(w.dialog->cmdSearch->text(), QString("&Stop"));
      w.dialog->reject();
      w.dialog->cmdSearch->click();
    });
    // The single Yes goes to the stop question.
    w.prompter.answers = {PromptAnswer::Yes};
    w.search("allah");
    QCOMPARE(w.prompter.texts(),
             (QStringList{"Please stop the current search before you exit!",
                          "Are you sure to stop search?", "Search ended by user.",
                          "Search end with 1 result for 'allah'."}));
    // Only the hit found before the stop remains, and it still reaches the history.
    QCOMPARE(w.rows(), 1);
    QCOMPARE(w.lastHistory(), QString("Search-(allah) = #1:1;"));
    QVERIFY(w.dialog->txtSearch->isEnabled());
  }

  void letterVariantsFindPlainAlifForHamzaSeat() {
    SearchWindow w;
    w.choose("Arabic (Arabic)");
    // Without variants, the plain spelling misses the stored verse.
    w.search(ToQString(kAhmadPlain));
    QCOMPARE(w.rows(), 0);
    w.dialog->chkVariants->setChecked(true);
    w.search(ToQString(kAhmadPlain));
    QCOMPARE(w.rows(), 1);
    // The hit is the one verse SearchWindow wrote, 1_2, listed with the verse before the surah as
    // 2_1.
    QCOMPARE(w.key(0), QByteArray("qur_a#2_1"));
    QCOMPARE(w.prompter.texts(),
             (QStringList{"You search returned no result.",
                          "Search end with 1 result for '" + ToQString(kAhmadPlain) + "'."}));
  }

  void hitOpensNamedHighlightedAndLoadsInTheReader() {
    SearchWindow w;
    w.choose("English");
    w.search("allah");
    QString title;
    // The step records the detail window's title, presses Load and hands back the dialog's result.
    w.driver.steps.push_back([&](QDialog& dialog) {
      title = dialog.windowTitle();
      static_cast<frmInAction&>(dialog).cmdLoad->click();
      return dialog.result();
    });
    // Starting on tab 2 makes Load's switch back to tab 0 visible.
    w.window->SSTab1->setCurrentIndex(2);
    // Row 1 holds verse 255 of surah 2.
    emit w.dialog->ListView1->itemDoubleClicked(w.dialog->ListView1->topLevelItem(1), 0);
    QCOMPARE(w.driver.opened, QStringList{"frmInAction"});
    QVERIFY2(title.startsWith("Ayat 255 , Surah ") && title.endsWith(" - English"),
             qPrintable(title));
    // Found with any letter case, highlighted as it stands in the verse.
    QVERIFY(w.reader.dir.read("/temp/muj4.htm").find("<u>Allah</u>") != std::string::npos);
    QCOMPARE(w.window->GetKey(), std::string("2_255"));
    QCOMPARE(w.window->SSTab1->currentIndex(), 0);
  }

  void aQueryTheCodePageLacksIsSearched() {
    SearchWindow w;
    w.choose("English");
    w.search(QStringLiteral("\u0430\u043B\u043B\u0430\u0445"));
    // Not refused: the code page's texts cannot hold it, so they have no hit.
    QCOMPARE(w.prompter.texts(), QStringList{"You search returned no result."});
  }

  void menuAndToolbarOpenTheWindow() {
    ReaderWindow r;
    r.window->mnSearchTrans->trigger();
    // The menu item and the toolbar button each open the dialog once. With no steps queued, the
    // driver rejects both.
    r.window->BtnSearchQuran->trigger();
    QCOMPARE(r.driver.opened, (QStringList{"FrmSearchTranslation", "FrmSearchTranslation"}));
  }
};

QALAMORA_UI_TEST_MAIN(TranslationSearchTest)
#include "translation_search_test.moc"
