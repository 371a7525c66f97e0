// Extraction from the Lookup tab: the extract button's checks, the selection
// dialog, the translation picker and the extract window with its print.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "support/hadith_fixture.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_gen_extract.h"
#include "ui/dialogs/frm_gen_select_trn.h"
#include "ui/dialogs/frm_gen_selection.h"
#include "ui/main_window/lookup_tab.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// A reader window opened at 1_1 on the hadith fixture. run types a lookup and presses the execute
// button.
struct ExtractWindow : ReaderWindow {
  ExtractWindow() : ReaderWindow("1_1") { test::WriteHadithFixture(reader.dir); }

  LookupTab& lookup() { return *window->lookup; }
  void run(const QString& text) {
    lookup().txtLookup->setText(text);
    lookup().Command8->click();
  }
};

// Counts occurrences of part, resuming one byte after each match, so overlapping matches count.
// For example, "aaa" with "aa" gives 2.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace

class LookupExtractTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row stops the extract before any window opens: No at the confirm question, or a lookup
  // whose only hadith number was not found, which ends with "Could Not Extract".
  void extractButtonStops_data() {
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("answered No") << "1:1" << PromptAnswer::No << QStringList{"Confirm Extract"};
    QTest::newRow("only roots") << "*30000:1" << PromptAnswer::Yes
                                << QStringList{"Confirm Extract", "Could Not Extract"};
  }
  void extractButtonStops() {
    QFETCH(QString, lookup);
    QFETCH(PromptAnswer, answer);
    QFETCH(QStringList, titles);
    ExtractWindow r;
    r.run(lookup);
    // Drops whatever the lookup itself showed, so only the extract's messages are compared.
    r.prompter.shown.clear();
    r.driver.opened.clear();  // the lookup's own report, for a lookup that named nothing
    r.prompter.answers = {answer};
    // Command10 is the extract button.
    r.lookup().Command10->click();
    QStringList shown;
    for (const test::Shown& s : r.prompter.shown) shown << s.title;
    QCOMPARE(shown, titles);
    QVERIFY(r.driver.opened.isEmpty());
  }

  void versesAndHadithBecomeOnePage() {
    ExtractWindow r;
    // Two verses and one hadith, so the selection lists three items and the page gets two
    // separators.
    r.run("255:2;1:1;*12:1");
    r.prompter.shown.clear();
    r.prompter.answers = {PromptAnswer::Yes};
    QStringList items, translations;
    std::vector<std::string> printed;  // templates the extract window printed with
    // The three steps handle the three windows in the order the extract opens them.
    r.driver.steps.push_back([&](QDialog& d) {
      auto& selection = static_cast<frmGenSelection&>(d);
      for (int row = 0; row < selection.TreeView1->topLevelItemCount(); ++row)
        items << selection.TreeView1->topLevelItem(row)->text(0);
      // Setting Check1 is the only choice made before Command1 is clicked here.
      selection.Check1->setChecked(true);
      selection.Command1->click();
      return selection.result();
    });
    r.driver.steps.push_back([&](QDialog& d) {
      auto& picker = static_cast<frmGenSelectTrn&>(d);
      for (int row = 0; row < picker.List1->count(); ++row)
        translations << picker.List1->item(row)->text();
      picker.Command1->click();
      return picker.result();
    });
    r.driver.steps.push_back([&](QDialog& d) {
      auto& extract = static_cast<frmGenExtract&>(d);
      extract.mnMenuExtract->trigger();
      // The extract window's view is a fake HTML view, which records the templates it was printed
      // with.
      printed = static_cast<test::FakeHtmlView*>(extract.view)->printTemplates;
      return extract.result();
    });
    r.lookup().Command10->click();

    QCOMPARE(r.driver.opened, (QStringList{"frmGenSelection", "frmGenSelectTrn", "frmGenExtract"}));
    // The list, shown before the selection: the hadith by its entry number.
    QCOMPARE(r.prompter.shown.at(1).text, QString("2_255;1_1;*1_3"));
    // Message 1 follows the confirm question.
    QCOMPARE(r.prompter.shown.at(1).icon, PromptIcon::None);
    QCOMPARE(items.size(), 3);
    QVERIFY(items.at(0).contains("Ayat 255"));
    QCOMPARE(translations.size(), 1);
    const std::string html = r.reader.dir.read("/temp/gen2.htm");
    // The three items are separated by two rules.
    QCOMPARE(Count(html, "<hr size=1>"), 2);
    QVERIFY(html.find("Allah - there is no deity") != std::string::npos);
    QCOMPARE(printed.size(), size_t(1));
    // The menu command prints once, using the folder's template.htm.
    QVERIFY(QString::fromStdString(printed.front()).endsWith("template.htm"));
  }

  // With only a hadith ticked, the translation picker is skipped and the page holds a single item,
  // with no rules.
  void onlyHadithSkipsThePicker() {
    ExtractWindow r;
    r.run("1:1;*12:1");
    r.prompter.answers = {PromptAnswer::Yes};
    r.driver.steps.push_back([&](QDialog& d) {
      auto& selection = static_cast<frmGenSelection&>(d);
      // Row 1 is the hadith, the second reference of the lookup.
      selection.TreeView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
      selection.Command1->click();
      return selection.result();
    });
    r.lookup().Command10->click();
    QCOMPARE(r.driver.opened, (QStringList{"frmGenSelection", "frmGenExtract"}));
    QCOMPARE(Count(r.reader.dir.read("/temp/gen2.htm"), "<hr size=1>"), 0);
  }

  // Command1 with no row ticked shows "No Selection" and leaves the result at 0. Command2 then
  // closes the window, and no other window opens.
  void nothingTickedKeepsTheSelectionOpen() {
    ExtractWindow r;
    r.run("1:1");
    r.prompter.answers = {PromptAnswer::Yes};
    bool stillOpen = false;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& selection = static_cast<frmGenSelection&>(d);
      selection.Command1->click();
      stillOpen = selection.result() == 0;
      selection.Command2->click();
      return selection.result();
    });
    r.lookup().Command10->click();
    QCOMPARE(r.prompter.shown.back().title, QString("No Selection"));
    QVERIFY(stillOpen);
    QCOMPARE(r.driver.opened, QStringList{"frmGenSelection"});
  }

  // The picker's Alt+C continues: no other command of it claims the letter.
  void pickerContinuesOnAltC() {
    ExtractWindow r;
    // The picker is built on its own, on the reader's folder, without going through the extract.
    frmGenSelectTrn picker(r.reader.folder);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    QTest::keyClick(&picker, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(picker.result(), int(QDialog::Accepted));  // a mnemonic clicks after a moment
    // The fixture's one translation is the one picked when nothing else is chosen.
    QCOMPARE(picker.Translation(), std::string("wardan"));
  }
};

QALAMORA_UI_TEST_MAIN(LookupExtractTest)
#include "lookup_extract_test.moc"
