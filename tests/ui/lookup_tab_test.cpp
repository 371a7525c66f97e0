// The Lookup tab of the main window: the execute button with its report
// window, result nodes that open verses and hadith, saving and reopening a
// lookup, the history's lookup entries, and the filters.
#include "ui/main_window/lookup_tab.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "storage/folder_ini.h"
#include "support/hadith_fixture.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_hidden_refix.h"
#include "ui/dialogs/frm_lookup.h"
#include "ui/dialogs/frm_lookup_report.h"
#include "ui/dialogs/frm_lookup_syntax.h"
#include "ui/dialogs/frm_open_lookups.h"
#include "ui/main_window/main_tabs.h"
#include "ui/widgets/tab_frame.h"
#include "ui/widgets/verse_tree.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// A reader window opened at 1_1 on the hadith fixture, with helpers to run a lookup and read its
// result tree and history.
struct LookupWindow : ReaderWindow {
  LookupWindow() : ReaderWindow("1_1") { test::WriteHadithFixture(reader.dir); }

  LookupTab& lookup() { return *window->lookup; }
  void run(const QString& text) {
    lookup().txtLookup->setText(text);
    lookup().Command8->click();
  }
  // Walks TreeView2 in preorder and indents each child by two spaces, so the nesting shows in a
  // flat list such as {"root_2", "  2_255"}.
  QStringList keys() const {
    QStringList keys;
    for (QTreeWidgetItemIterator it(window->lookup->TreeView2); *it; ++it)
      keys << QString((*it)->parent() ? "  " : "") + QString::fromStdString(VerseTree::KeyOf(*it));
    return keys;
  }
  // Lookups and verse views land in the Quran tab's List2, one text per entry.
  QStringList history() const {
    QStringList entries;
    for (int row = 0; row < window->quran->List2->count(); ++row)
      entries << window->quran->List2->item(row)->text();
    return entries;
  }
  // A key that is not in the tree fails the check and returns from click without emitting.
  void click(const char* key) {
    QTreeWidgetItem* item = lookup().TreeView2->Find(key);
    QVERIFY2(item, key);
    emit lookup().TreeView2->itemClicked(item, 0);
  }
};

}  // namespace

class LookupTabTest : public QObject {
  Q_OBJECT

 private slots:
  void executeButton_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("messages");  // "title: text"
    QTest::addColumn<QStringList>("report");    // the log shown, when the report opens
    QTest::addColumn<bool>("ran");
    // "1-3:1" expands to three verses under root_1, and "*12,13:1" gives two hadith under
    // "*root_1". No message or report follows.
    QTest::newRow("mixed verses, range and hadith")
        << "255:2;1-3:1;*12,13:1" << QStringList{"root_2", "  2_255", "root_1",  "  1_1",  "  1_2",
                                                 "  1_3",  "*root_1", "  *1_12", "  *1_13"}
        << QStringList{} << QStringList{} << true;
    // Verse 300 of surah 2 is refused with a report, while 1:1 still runs.
    QTest::newRow("a refused verse opens the report")
        << "300:2;1:1" << QStringList{"root_1", "  1_1"} << QStringList{}
        << QStringList{"ERROR: No Such Ayat - 300:2"} << true;
    // The hadith root is made, but the missing number gets no child.
    QTest::newRow("a missing hadith number opens the report")
        << "*30000:1" << QStringList{"*root_1"} << QStringList{}
        << QStringList{"SUCCEED: Master node 1 created", "ERROR: Reference no. 30000 was not found"}
        << true;
    // Only 14 and 15 are listed for 14-16, and no report opens.
    QTest::newRow("hadith partly beyond the book open no report")
        << "*14-16:1" << QStringList{"*root_1", "  *1_14", "  *1_15"} << QStringList{}
        << QStringList{} << true;
    // The four rows where nothing runs show a message and leave the tree, history, current lookup
    // and buttons as they were.
    QTest::newRow("empty box") << "" << QStringList{}
                               << QStringList{"Lookup: Sorry, your lookup syntax textbox is empty."}
                               << QStringList{} << false;
    QTest::newRow("credits")
        << "$jwjrqm$" << QStringList{}
        << QStringList{"Credit: Qalamora (Quran and Hadith Study Reader) v. 7 was written by Tirvanel."}
        << QStringList{} << false;
    QTest::newRow("text the code page cannot hold")
        << QString::fromUtf8("1:1\u4e00") << QStringList{}
        << QStringList{
               "Lookup: Your lookup holds characters that a lookup cannot use. Please retype it."}
        << QStringList{} << false;
  }
  void executeButton() {
    QFETCH(QString, text);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, report);
    QFETCH(bool, ran);
    LookupWindow r;
    const QStringList historyBefore = r.history();
    QStringList shownLog;
    // This step runs only if the report opens. Otherwise shownLog stays empty, matching an empty
    // report column.
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<FrmLookupReport&>(d);
      for (int row = 0; row < dialog.List1->count(); ++row)
        shownLog << dialog.List1->item(row)->text();
      dialog.Command1->click();
      return dialog.result();
    });
    r.run(text);

    QCOMPARE(r.keys(), keys);
    QStringList shown;
    for (const test::Shown& s : r.prompter.shown) shown << s.title + ": " + s.text;
    QCOMPARE(shown, messages);
    QCOMPARE(r.driver.opened, report.isEmpty() ? QStringList{} : QStringList{"FrmLookupReport"});
    QCOMPARE(shownLog, report);
    // Save (Command9) and extract (Command10) are enabled only after a lookup ran.
    QCOMPARE(r.lookup().Command9->isEnabled(), ran);
    QCOMPARE(r.lookup().Command10->isEnabled(), ran);
    // A run adds "Lookup - " plus its text to the history.
    QCOMPARE(r.history(), ran ? historyBefore + QStringList{"Lookup - " + text} : historyBefore);
    QCOMPARE(r.lookup().CurrentLookup(), ran ? text.toStdString() : std::string());
  }

  void aSurahFirstReferenceIsOfferedVerseFirst() {
    LookupWindow r;
    QStringList hints;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<FrmLookupReport&>(d);
      // The hint is read before Command2 is clicked, since Command2 runs the swapped reference.
      hints << dialog.List1->item(0)->text() << dialog.Label2->text() << dialog.Command2->text();
      dialog.Command2->click();
      return dialog.result();
    });
    r.run("2:255");
    QCOMPARE(hints, (QStringList{"ERROR: Invalid Surah No - 2:255",
                                 "A reference is written verse:surah, the verse first. Did you "
                                 "mean 255:2?",
                                 "&Run 255:2"}));
    // Command2 rewrites the box to the swapped reference and runs it. Because that run succeeds,
    // no second report opens.
    QCOMPARE(r.lookup().txtLookup->text(), QString("255:2"));
    QCOMPARE(r.keys(), (QStringList{"root_2", "  2_255"}));
    QCOMPARE(r.driver.opened, QStringList{"FrmLookupReport"});  // not again for 255:2

    // Without a verse the other way round, the report holds the log alone.
    bool hinted = true;
    r.driver.steps.push_back([&](QDialog& d) {
      // isVisibleTo is used because the scripted dialog is never shown on screen.
      hinted = static_cast<FrmLookupReport&>(d).Label2->isVisibleTo(&d);
      return int(QDialog::Accepted);
    });
    r.run("300:2");
    QVERIFY(!hinted);
  }

  void nodesOpenVersesAndHadith() {
    LookupWindow r;
    r.run("255:2;*12:1");
    // Every root opens on its children.
    QVERIFY(r.lookup().TreeView2->Find("root_2")->isExpanded());
    QVERIFY(r.lookup().TreeView2->Find("*root_1")->isExpanded());
    // Clicking a root neither moves the reader from 1_1 nor opens a window.
    r.click("root_2");
    r.click("*root_1");
    QCOMPARE(r.key(), std::string("1_1"));
    QVERIFY(r.driver.opened.isEmpty());

    // A verse node moves the reader to that verse, titles the frame with it and adds a "2:255 -
    // Al-Quran View" history entry.
    r.click("2_255");
    QCOMPARE(r.key(), std::string("2_255"));
    QVERIFY(r.window->quran->Frame2->title().contains("255"));
    QCOMPARE(r.history().last(), QString("2:255 - Al-Quran View"));

    // A hadith node opens its own window rather than moving the reader.
    r.click("*1_12");
    QCOMPARE(r.driver.opened, QStringList{"frmHadithSearchShow"});
  }

  void savingAndReopeningALookup() {
    LookupWindow r;
    // Save is off before any run, so it is forced on to reach the "no query" message.
    r.lookup().Command9->setEnabled(true);
    r.lookup().Command9->click();
    QCOMPARE(r.prompter.texts().last(),
             QString("There are no lookup query performed. Please execute a query first before "
                     "saving."));

    r.run("1-7:1");
    r.prompter.shown.clear();
    // The 51-character name is refused with "String Error" and the name is asked again. "Opening"
    // is then accepted.
    r.prompter.inputs = {QString(51, 'a'), QString("Opening")};
    r.lookup().Command9->click();
    // Four messages: the name prompt, the error, the prompt again and the confirmation.
    QCOMPARE(r.prompter.shown.size(), size_t(4));
    QCOMPARE(r.prompter.shown[0].title, QString("Save Lookup Query"));
    QCOMPARE(r.prompter.shown[1].title, QString("String Error"));  // then asked again
    QCOMPARE(r.prompter.shown[2].title, QString("Save Lookup Query"));
    QCOMPARE(r.prompter.texts().last(),
             QString("Your lookup query has been saved into your database."));
    QVERIFY(!r.lookup().Command9->isEnabled());
    // Saved lookups go to userdict.ini, section dict1, keyed by name.
    QCOMPARE(ReadIniValue(r.reader.folder, "/data/userdict.ini", "dict1", "Opening"),
             std::string("1-7:1"));

    // The same name again keeps the first text.
    r.run("2:2");
    r.prompter.inputs = {QString("Opening")};
    r.lookup().Command9->click();
    // A name already taken is refused, and the stored text stays "1-7:1".
    QCOMPARE(r.prompter.texts().last(),
             QString("Sorry, lookup query with name 'Opening' already exist."));
    QCOMPARE(ReadIniValue(r.reader.folder, "/data/userdict.ini", "dict1", "Opening"),
             std::string("1-7:1"));

    QStringList rows;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmOpenLookups&>(d);
      for (int row = 0; row < dialog.ListView1->topLevelItemCount(); ++row)
        rows << dialog.ListView1->topLevelItem(row)->text(0) + " = " +
                    dialog.ListView1->topLevelItem(row)->text(1);
      // Records whether Open starts disabled before any row is current.
      if (!dialog.Command1->isEnabled()) rows << "disabled before a choice";
      dialog.ListView1->setCurrentItem(dialog.ListView1->topLevelItem(0));
      dialog.Command1->click();
      return dialog.result();
    });
    // BtnLookupQuery lives on the Quran tab. Loading a lookup runs it and switches to the Lookup
    // tab.
    r.window->SSTab1->setCurrentIndex(kQuranTab);
    r.button("BtnLookupQuery")->click();
    QCOMPARE(rows, (QStringList{"Opening = 1-7:1", "disabled before a choice"}));
    QCOMPARE(r.lookup().txtLookup->text(), QString("1-7:1"));
    // One root plus seven verses.
    QCOMPARE(r.keys().size(), 8);
    QCOMPARE(r.window->SSTab1->currentIndex(), int(kLookupTab));
    QCOMPARE(r.prompter.shown.back().title, QString("Lookup Loaded"));
  }

  void deletingTheLastSavedLookup() {
    LookupWindow r;
    r.reader.dir.writeIni("/data/userdict.ini", {{"dict1", {{"Only", "1:1"}}}});
    // The first delete is answered No, so the entry stays. The second is answered Yes.
    r.prompter.answers = {PromptAnswer::No, PromptAnswer::Yes};
    QStringList seen;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmOpenLookups&>(d);
      dialog.ListView1->setCurrentItem(dialog.ListView1->topLevelItem(0));
      dialog.Command2->click();  // No: kept
      seen << QString::number(dialog.ListView1->topLevelItemCount());
      dialog.ListView1->setCurrentItem(dialog.ListView1->topLevelItem(0));
      dialog.Command2->click();  // Yes
      seen << QString::number(dialog.ListView1->topLevelItemCount());
      // With no saved lookup left, both Open and Delete are off.
      seen << QString(dialog.Command1->isEnabled() || dialog.Command2->isEnabled() ? "enabled"
                                                                                   : "disabled");
      dialog.reject();
      return dialog.result();
    });
    r.window->mnSavedLookup->trigger();
    QCOMPARE(seen, (QStringList{"1", "0", "disabled"}));
    QCOMPARE(r.prompter.shown.front().title, QString("Delete Result"));
    // The deleted name no longer has a value in userdict.ini.
    QVERIFY(ReadIniValue(r.reader.folder, "/data/userdict.ini", "dict1", "Only").empty());
  }

  void historyEntryRunsItsLookupAgain_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }
  // Double-clicking a lookup entry in the history asks "Re lookup?". Yes runs that text again,
  // puts it in the box and ends with "Relookup done". No leaves the later 2:2 lookup in place.
  void historyEntryRunsItsLookupAgain() {
    QFETCH(bool, yes);
    LookupWindow r;
    r.run("1-7:1");
    r.run("2:2");
    QListWidget* list = r.window->quran->List2;
    // The entry stays listed once after a second lookup is run.
    const QList<QListWidgetItem*> found = list->findItems("Lookup - 1-7:1", Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    r.prompter.answers = {yes ? PromptAnswer::Yes : PromptAnswer::No};
    emit list->itemDoubleClicked(found.front());
    QCOMPARE(r.prompter.shown.front().title, QString("Re lookup?"));
    QCOMPARE(r.lookup().txtLookup->text(), QString(yes ? "1-7:1" : "2:2"));
    QCOMPARE(r.keys().size(), yes ? 8 : 2);
    QCOMPARE(r.prompter.shown.back().title, QString(yes ? "Relookup done" : "Re lookup?"));
  }

  // The filter switches to the Lookup tab, shows a message and turns extract off. It lists surahs
  // by title with "Verse n" children, and leaves the box's text as the current lookup.
  void makkiyahFilter() {
    LookupWindow r;
    r.run("1:1");
    r.window->mnFilterMak->trigger();
    QCOMPARE(r.window->SSTab1->currentIndex(), int(kLookupTab));
    QCOMPARE(r.prompter.shown.back().title, QString("Makiyyah"));
    QVERIFY(!r.lookup().Command10->isEnabled());
    QCOMPARE(r.lookup().TreeView2->topLevelItem(0)->text(0).left(4), QString("1 - "));
    QCOMPARE(r.lookup().TreeView2->topLevelItem(0)->child(0)->text(0), QString("Verse 1"));
    // The box's text stays the current lookup.
    QCOMPARE(r.lookup().CurrentLookup(), std::string("1:1"));
  }

  // Ticking surahs 1 and 114 writes each as a whole-surah range into the box and runs it: 2 roots
  // plus 7 and 6 verses give 15 keys.
  void surahFilterRunsTheTickedSurahs() {
    LookupWindow r;
    QString caption;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmLookupSyntax&>(d);
      caption = dialog.windowTitle();
      dialog.TreeView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
      dialog.TreeView1->topLevelItem(113)->setCheckState(0, Qt::Checked);
      dialog.Command1->click();
      return dialog.result();
    });
    r.window->mnFilterSurah->trigger();
    QCOMPARE(caption, QString("Filter Surah in Quran"));
    QCOMPARE(r.lookup().txtLookup->text(), QString("1-7:1;1-6:114"));
    QCOMPARE(r.keys().size(), 15);
    // A filter's result can be neither saved nor extracted.
    QVERIFY(!r.lookup().Command9->isEnabled());
    QVERIFY(!r.lookup().Command10->isEnabled());
    QCOMPARE(r.prompter.shown.back().title, QString("Filter Done"));
    QCOMPARE(r.window->SSTab1->currentIndex(), int(kLookupTab));
  }

  // The first run is answered No at a critical Yes/No warning, and no window opens. The second,
  // answered Yes, opens the repair window on /data/notes.ini.
  void expertRepairEditsAFileOfTheFolder() {
    LookupWindow r;
    r.reader.dir.write("/data/notes.ini", "[n]\r\na=1\r\n");
    r.prompter.answers = {PromptAnswer::No, PromptAnswer::Yes};
    r.run("#**amend$@data@notes");
    QVERIFY(r.driver.opened.isEmpty());
    QCOMPARE(r.prompter.shown.front().icon, PromptIcon::Critical);
    QCOMPARE(r.prompter.shown.front().buttons, PromptButtons::YesNo);

    QStringList seen;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& repair = static_cast<frmHiddenRefix&>(d);
      seen << repair.Label1->text() << repair.Text1->toPlainText()
           << (repair.Command1->isEnabled() ? "enabled" : "disabled");
      repair.Text1->setPlainText("[n]\na=2\n");
      repair.Command1->click();
      return int(QDialog::Accepted);
    });
    r.run("#**amend$@data@notes");
    // The file is shown with plain line feeds, and Save starts enabled.
    QCOMPARE(seen, (QStringList{"Altering - #**amend$@data@notes", "[n]\na=1\n", "enabled"}));
    // The edited text is written back with CRLF line ends.
    QCOMPARE(r.reader.dir.read("/data/notes.ini"), std::string("[n]\r\na=2\r\n"));
    QCOMPARE(r.prompter.shown.back().text, QString("The file has been written back."));
    // Not a lookup: no nodes, no history entry.
    QVERIFY(r.keys().isEmpty());
    QVERIFY(!r.history().contains("Lookup - #**amend$@data@notes"));
  }

  // A path whose segments climb out of the folder is not opened. The window shows a read error in
  // place of the file and keeps Save disabled.
  void expertRepairRefusesAPathOutside() {
    LookupWindow r;
    r.prompter.answers = {PromptAnswer::Yes};
    QStringList seen;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& repair = static_cast<frmHiddenRefix&>(d);
      seen << repair.Text1->toPlainText()
           << (repair.Command1->isEnabled() ? "enabled" : "disabled");
      return int(QDialog::Rejected);
    });
    r.run("#**amend$@data@..@..@texture");
    QCOMPARE(seen,
             (QStringList{"<p dir=ltr><font size=2>Input error while trying to read the file. "
                          "Please make sure the path to the resource is valid.</p>",
                          "disabled"}));
  }

  void lookupEditor() {
    LookupWindow r;
    r.reader.dir.write("/tvcss/lookup_table.htm", "<p>syntax</p>");
    // The titles are the books' settings, which may differ from the book list's.
    WriteIniValue(r.reader.folder, "/data/hadith/config.ini", "2", "kitab", "Second Book");
    QStringList lists;
    // Reads the editor's lists and view, then types "2:2" and runs it.
    r.driver.steps.push_back([&](QDialog& d) {
      auto& editor = static_cast<frmLookup&>(d);
      lists << QString::number(editor.List1->count()) << editor.List1->item(1)->text()
            << editor.List2->item(0)->text() << editor.List2->item(1)->text();
      const auto* page = static_cast<test::FakeHtmlView*>(editor.view);
      lists << QString::number(page->files.size());
      editor.Text1->setText("2:2");
      // Command1 puts the editor's text in the tab's box and runs it, as the resulting keys show.
      editor.Command1->click();
      return editor.result();
    });
    r.button("BtnLookup")->click();
    // 114 surahs; books listed with "*" and their config titles; a single page loaded in the view.
    QCOMPARE(lists, (QStringList{"114", "2-al-Baqarah", "*1-Book One", "*2-Second Book", "1"}));
    QCOMPARE(r.keys(), (QStringList{"root_2", "  2_2"}));
  }
};

QALAMORA_UI_TEST_MAIN(LookupTabTest)
#include "lookup_tab_test.moc"
