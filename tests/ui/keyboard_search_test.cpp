// The Arabic keyboard search window: searching from the keyboard page, the
// stop question, saving checked hits and opening a hit.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "search/verse_search.h"
#include "storage/folder_ini.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_in_action.h"
#include "ui/dialogs/frm_key_board_search.h"
#include "ui/dialogs/search_scope_lists.h"
#include "ui/widgets/program_text.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// Windows-1256: "bism allah", "allah", "ahmad" with hamza on its alif, and with plain alif.
const std::string kBismAllah = "\xC8\xD3\xE3 \xC7\xE1\xE1\xE5";
// The query most cases search for. The fixture stores it inside kBismAllah at 1_1 and alone at
// 2_255, so it gives two hits.
const std::string kAllah = "\xC7\xE1\xE1\xE5";
// Stored at 1_2. A search for kAhmadPlain finds it only when chkVariants is checked.
const std::string kAhmadHamza = "\xC3\xCD\xE3\xCF";
const std::string kAhmadPlain = "\xC7\xCD\xE3\xCF";

// A reader window with a one-text translation ini and the keyboard search dialog built on it. The
// dialog's only offered text is ticked, so every search runs over "Arabic" unless a case unticks
// it.
struct SearchWindow : ReaderWindow {
  SearchWindow() {
    // Sections are surahs and keys are surah_verse, so "2_255" is verse 255 of surah 2.
    reader.dir.writeIni(
        "/data/translation/qur_a.ini",
        {{"1", {{"1_1", kBismAllah}, {"1_2", kAhmadHamza}}}, {"2", {{"2_255", kAllah}}}});
    // The view factory records each view it makes, so the last one made right after construction
    // is taken as the keyboard page.
    dialog = std::make_unique<frmKeyBoardSearch>(reader.folder, prompter, *window, views.factory());
    keyboard = views.made.back();
    dialog->TreeView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
  }
  // The keyboard page's Search key: a "?" link carrying the query's bytes.
  void press(const std::string& query) {
    // Click reports whether the page took the link. On failure QVERIFY records it and returns from
    // press only, not from the calling case.
    QVERIFY(keyboard->Click("file:///p/tvcss/arakeys.htm?" + query));
    // Lets events posted by the click run before the caller checks messages and rows.
    QCoreApplication::processEvents();
  }
  int rows() const { return dialog->ListView1->topLevelItemCount(); }
  // Hit keys are the text name, "#", then verse_surah. For example, the ini key 2_255 comes back
  // as "qur_a#255_2".
  QByteArray key(int row) const {
    return dialog->ListView1->topLevelItem(row)->data(0, Qt::UserRole).toByteArray();
  }

  std::unique_ptr<frmKeyBoardSearch> dialog;
  test::FakeHtmlView* keyboard = nullptr;
};

// The closing message of a search. For example, Found(2, kAllah) is "Search end with 2 result for
// '" followed by the query converted with ToQString and then "'.".
QString Found(int count, const std::string& query) {
  return QStringLiteral("Search end with ") + QString::number(count) +
         QStringLiteral(" result for '") + ToQString(query) + QStringLiteral("'.");
}

}  // namespace

class KeyboardSearchTest : public QObject {
  Q_OBJECT

 private slots:
  // Only "Arabic" is offered, every surah starts ticked, chkAllSurah starts unticked, and Save
  // stays off until there are hits.
  void opensWithTheArabicTextsAndEverySurah() {
    SearchWindow w;
    frmKeyBoardSearch& d = *w.dialog;
    QCOMPARE(d.windowTitle(), QString("Al-Quran and Tafsirs Search with Arabic Keyboard"));
    QCOMPARE(w.keyboard->files,
             std::vector<std::string>{w.reader.folder.Path("/tvcss/arakeys.htm")});
    // The picture text and the English translation are not offered.
    QCOMPARE(d.TreeView1->topLevelItemCount(), 1);
    QCOMPARE(d.TreeView1->topLevelItem(0)->text(0), QString("Arabic"));
    // One row per surah. Row 1 is surah 2, carrying "root2" as its data and "2 - " at the start of
    // its text.
    QCOMPARE(d.TreeView2->topLevelItemCount(), 114);
    QCOMPARE(d.TreeView2->topLevelItem(1)->data(0, Qt::UserRole).toByteArray(),
             QByteArray("root2"));
    QVERIFY(d.TreeView2->topLevelItem(1)->text(0).startsWith("2 - "));
    QCOMPARE(d.TreeView2->topLevelItem(113)->checkState(0), Qt::Checked);
    QVERIFY(!d.chkVariants->isChecked());
    QVERIFY(!d.cmdSave->isEnabled());
    // Because the box starts unticked while every surah is ticked, its first click ticks all and
    // only its second clears them.
    d.chkAllSurah->click();  // checks every surah...
    d.chkAllSurah->click();  // ...then clears them all
    QCOMPARE(d.TreeView2->topLevelItem(0)->checkState(0), Qt::Unchecked);
    QCOMPARE(d.TreeView2->topLevelItem(113)->checkState(0), Qt::Unchecked);
  }

  // A search shows exactly one closing message, lists the hits in order and turns the result
  // commands on. A search with no hits turns them off again.
  void keyboardSearchListsTheHits() {
    SearchWindow w;
    w.press(kAllah);
    QCOMPARE(w.prompter.texts(), QStringList{Found(2, kAllah)});
    QCOMPARE(w.rows(), 2);
    // The ini key 1_1 reads the same either way round.
    QCOMPARE(w.key(0), QByteArray("qur_a#1_1"));
    QCOMPARE(w.key(1), QByteArray("qur_a#255_2"));
    const QTreeWidgetItem* hit = w.dialog->ListView1->topLevelItem(1);
    QCOMPARE(hit->text(0), QString("255"));
    // Columns 2 and 3 hold the text's title and the verse text.
    QCOMPARE(hit->text(2), QString("Arabic"));
    QCOMPARE(hit->text(3), ToQString(kAllah));
    QCOMPARE(w.dialog->Panel1->text(), QString("Ready"));
    QCOMPARE(w.dialog->Panel2->text(), QString("Overall found: 2"));
    QCOMPARE(w.dialog->cmdSearch->text(), QString("&Search"));
    QVERIFY(w.dialog->cmdSave->isEnabled());
    QVERIFY(w.dialog->chkSelectAll->isEnabled());
    QVERIFY(w.dialog->cmdLookup->isEnabled());
    QVERIFY(w.dialog->fraText->isEnabled());

    // Nothing found: the result commands go off again.
    w.press(kAhmadPlain.substr(0, 3));
    QCOMPARE(w.prompter.texts().last(), Found(0, kAhmadPlain.substr(0, 3)));
    QCOMPARE(w.rows(), 0);
    QVERIFY(!w.dialog->cmdSave->isEnabled());
  }

  // Searching nothing would end with "0 result", read as "not in the Quran".
  void aSearchOverNothingSaysWhatToChoose_data() {
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("surahs");
    QTest::addColumn<QString>("message");
    // Each case leaves one scope empty: either the only text is unticked or every surah is.
    QTest::newRow("no text") << false << true << "You need to select at least one text";
    QTest::newRow("no surah") << true << false << "You need to select surah first.";
  }
  // The expected message is the only one shown: no closing "Found" message follows, no row is
  // listed, the dialog is not left searching, and fraText is enabled again.
  void aSearchOverNothingSaysWhatToChoose() {
    QFETCH(bool, text);
    QFETCH(bool, surahs);
    QFETCH(QString, message);
    SearchWindow w;
    if (!text) w.dialog->TreeView1->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    if (!surahs) SetAllChecked(*w.dialog->TreeView2, false);
    w.press(kAllah);
    QCOMPARE(w.prompter.texts(), QStringList{message});
    QCOMPARE(w.rows(), 0);
    QVERIFY(!w.dialog->searching());
    QVERIFY(w.dialog->fraText->isEnabled());
  }

  // The dialog opens with focus on the keyboard page, and Tab from TreeView1 walks chkVariants,
  // TreeView2 and chkAllSurah in that order.
  void opensOnTheKeyboardAndTabFollowsTheLayout() {
    SearchWindow w;
    w.dialog->show();
    // Waiting for activation makes QApplication::focusWidget report the dialog's own widget.
    QVERIFY(QTest::qWaitForWindowActive(w.dialog.get()));
    QCOMPARE(QApplication::focusWidget(), w.dialog->WOW2Ctl1);
    w.dialog->TreeView1->setFocus();
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
      // Each Tab goes to whichever widget holds focus after the previous one.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"chkVariants", "TreeView2", "chkAllSurah"}));
  }

  // The same query is searched twice: with variants off it misses the stored form at 1_2, and with
  // them on it finds it, shown by its key "qur_a#2_1".
  void letterVariantsFindPlainAlifForHamzaSeat() {
    SearchWindow w;
    w.press(kAhmadPlain);
    QCOMPARE(w.rows(), 0);
    w.dialog->chkVariants->setChecked(true);
    w.press(kAhmadPlain);
    QCOMPARE(w.rows(), 1);
    QCOMPARE(w.key(0), QByteArray("qur_a#2_1"));
    QCOMPARE(w.prompter.texts(), (QStringList{Found(0, kAhmadPlain), Found(1, kAhmadPlain)}));
  }

  void stopMidSearchKeepsTheHitsSoFar() {
    SearchWindow w;
    // After the first hit the reader tries to close, then presses Search again and answers Yes.
    bool once = false;
    // rowsInserted fires as each hit is listed, which happens inside the running search. The once
    // guard makes the handler act on the first hit only, so its checks see the mid-search state:
    // searching, scope locked and Save off.
    QObject::connect(w.dialog->ListView1->model(), &QAbstractItemModel::rowsInserted, [&] {
      if (once) return;
      once = true;
      QVERIFY(w.dialog->searching());
      QVERIFY(!w.dialog->fraScope->isEnabled());
      QVERIFY(!w.dialog->cmdSave->isEnabled());
      // Closing during a search is refused with a message, and the dialog stays open.
      w.dialog->reject();
      // Search pressed during a search asks the stop question. The one scripted Yes stops it, so
      // only the first hit stays.
      w.press(kAllah);
    });
    // The only scripted answer: the refusal to close needs none.
    w.prompter.answers = {PromptAnswer::Yes};
    w.dialog->show();
    w.press(kAllah);
    QCOMPARE(w.prompter.texts(), (QStringList{"Please stop the current search before you exit!",
                                              "Are you sure to stop search?",
                                              "Search ended by user.", Found(1, kAllah)}));
    QVERIFY(w.dialog->isVisible());
    QCOMPARE(w.rows(), 1);
    QCOMPARE(w.dialog->cmdSearch->text(), QString("&Search"));
    QVERIFY(w.dialog->fraScope->isEnabled());
    QVERIFY(w.dialog->cmdSave->isEnabled());
  }

  // onMessage runs as each message is shown, so the panels are read while the closing message is
  // up, before they change to "Ready" and "Overall found: 2".
  void theClosingMessageSeesWhereTheSearchEndedAndItsCount() {
    SearchWindow w;
    QStringList panels;
    w.prompter.onMessage = [&](const QString&) {
      panels << w.dialog->Panel1->text() << w.dialog->Panel2->text();
    };
    w.press(kAllah);
    QCOMPARE(panels,
             (QStringList{"Searching on 6 of " + ToQString(SurahScopeText(114)) + " of Arabic",
                          "Found so far: 2"}));
    QCOMPARE(w.dialog->Panel1->text(), QString("Ready"));
    QCOMPARE(w.dialog->Panel2->text(), QString("Overall found: 2"));
  }

  void aClickWaitingWhenTheSearchStartsIsHandledAtItsFirstVerse() {
    SearchWindow w;
    w.prompter.answers = {PromptAnswer::Yes};
    QVERIFY(w.keyboard->Click("file:///p/tvcss/arakeys.htm?" + kAllah));
    // Queued behind the search: it runs only if the search lets events through.
    QTimer::singleShot(0, w.dialog.get(), [&] { w.dialog->cmdSearch->click(); });
    QCoreApplication::processEvents();
    // The stop question is answered Yes before any hit is listed, so the search ends with zero
    // results.
    QCOMPARE(w.prompter.texts(), (QStringList{"Are you sure to stop search?",
                                              "Search ended by user.", Found(0, kAllah)}));
    QCOMPARE(w.rows(), 0);
  }

  // Answering No to the stop question lets the search run on, so both hits are listed and the
  // closing message counts 2.
  void stopQuestionAnsweredNoSearchesOn() {
    SearchWindow w;
    bool once = false;
    QObject::connect(w.dialog->ListView1->model(), &QAbstractItemModel::rowsInserted, [&] {
      if (once) return;
      once = true;
      w.dialog->cmdSearch->click();
    });
    w.prompter.answers = {PromptAnswer::No};
    w.press(kAllah);
    QCOMPARE(w.prompter.texts(), (QStringList{"Are you sure to stop search?", Found(2, kAllah)}));
    QCOMPARE(w.rows(), 2);
  }

  // Save checks its preconditions in order: at least one ticked hit, then a non-blank name, then
  // the name's length, then its characters. It keeps asking only in the last case.
  void saveChecksTheNameInOrder() {
    SearchWindow w;
    w.press(kAllah);
    // Drops the search's closing message so only Save's messages are compared.
    w.prompter.shown.clear();
    w.dialog->cmdSave->click();  // nothing checked
    w.dialog->ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    // One input is used per name prompt, in this order, across the three clicks.
    w.prompter.inputs = {QString("  "), QString("ab"), QString("a_b"), QString("abc")};
    w.dialog->cmdSave->click();  // blank
    w.dialog->cmdSave->click();  // too short
    w.dialog->cmdSave->click();  // "_" refused, asked again, "abc" taken
    QCOMPARE(w.prompter.texts(),
             (QStringList{
                 "You need to select at least one (1) result to save, by check-in the box.",
                 "Please insert a name!", "The name must be more than 3 chars.",
                 "The name contains invalid chars!.", "The result was saved under name 'abc'"}));
    // shown also records the name prompts. Entry 1 is the first prompt, with the query in brackets
    // at its end.
    QCOMPARE(w.prompter.shown[1].text,
             QString("Please insert a name for your result. [") + ToQString(kAllah) + "]");
    QCOMPARE(w.prompter.unscripted, 0);
    // The record is read from section "search" under key "2". It starts with the name, then "q",
    // then the ticked hit's key followed by a comma.
    const std::string record = ReadIniValue(w.reader.folder, "/data/search.ini", "search", "2");
    QVERIFY2(record.starts_with("abc@q@qur_a#255_2,@"), record.c_str());
    QVERIFY2(record.ends_with("@" + kAllah + "@1"), record.c_str());
  }

  void hitOpensInTheDetailedVerseWindow() {
    SearchWindow w;
    w.press(kAllah);
    QString title;
    std::vector<std::string> shown;
    // A driver step handles the next modal dialog opened and returns its exec result. Rejected
    // simply closes the verse window.
    w.driver.steps.push_back([&](QDialog& dialog) {
      title = dialog.windowTitle();
      shown = w.views.made.back()->files;
      return int(QDialog::Rejected);
    });
    // Stands for a double click on the hit for verse 255.
    emit w.dialog->ListView1->itemDoubleClicked(w.dialog->ListView1->topLevelItem(1), 0);
    QCOMPARE(w.driver.opened, QStringList{"frmInAction"});
    QVERIFY2(title.startsWith("Ayat 255 , Surah ") && title.endsWith(" - Arabic"),
             qPrintable(title));
    QCOMPARE(shown.size(), size_t(1));
    // The verse window shows a single page, written to /temp/muj4.htm, with the query underlined
    // in it.
    QVERIFY(shown[0].ends_with("muj4.htm"));
    const std::string page = w.reader.dir.read("/temp/muj4.htm");
    QVERIFY(page.find("<u>" + kAllah + "</u>") != std::string::npos);
  }

  void menuItemOpensTheWindow() {
    ReaderWindow r;
    // The menu item is enabled on a plain reader window and opens the dialog through the driver.
    QVERIFY(r.window->mnSEarchAr->isEnabled());
    r.window->mnSEarchAr->trigger();
    QCOMPARE(r.driver.opened, QStringList{"frmKeyBoardSearch"});
  }
};

QALAMORA_UI_TEST_MAIN(KeyboardSearchTest)
#include "keyboard_search_test.moc"
