// "Properties" of a verse and of a hadith, and "Edit Current Content" of a
// hadith, each through its menu item as the reader opens it.
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "storage/atomic_file.h"
#include "support/hadith_fixture.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_edit_content.h"
#include "ui/dialogs/frm_hadith_search_show.h"
#include "ui/dialogs/frm_properties.h"
#include "ui/main_window/hadith_tab.h"
#include "ui/widgets/hadith_node_tree.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// A ReaderWindow with the hadith fixture written, plus helpers that open a hadith and read the
// page shown.
struct HadithReader : ReaderWindow {
  HadithReader() { test::WriteHadithFixture(reader.dir); }

  HadithTab& hadith() { return *window->hadith; }
  // The hadith page as last shown.
  std::string page() {
    // The view is the test's fake, which keeps the file of each page it was given. An empty string
    // means nothing was shown yet.
    auto* view = static_cast<test::FakeHtmlView*>(hadith().hadithView());
    std::string bytes;
    if (!view->files.empty()) ReadWholeFile(view->files.back(), bytes);
    return bytes;
  }
  // The Yes answer is queued for the question that opening the hadith module asks. A failed Find
  // stops only this helper, so the caller carries on with nothing selected.
  void openHadith(const char* key) {
    prompter.answers.push_back(PromptAnswer::Yes);
    window->mnOpenHadith->trigger();
    for (auto [tree, node] :
         {std::pair{hadith().TreeView3, "1_1"}, std::pair{hadith().TreeView4, key}}) {
      QTreeWidgetItem* item = tree->Find(node);
      QVERIFY2(item, node);
      tree->setCurrentItem(item);
      emit tree->itemClicked(item, 0);
    }
  }
};

// The captions of a main menu, separators left out.
QStringList MenuCaptions(QMainWindow& window, const QString& title) {
  QStringList captions;
  for (QAction* menu : window.menuBar()->actions()) {
    if (menu->text() != title) continue;
    for (QAction* item : menu->menu()->actions())
      if (!item->isSeparator()) captions << item->text();
  }
  return captions;
}

// Each top-level row as "label: value", its items indented below it.
QStringList Rows(const QTreeWidget* tree) {
  QStringList rows;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = tree->topLevelItem(i);
    rows << row->text(0) + ": " + row->text(1);
    for (int j = 0; j < row->childCount(); ++j) rows << "  " + row->child(j)->text(1);
  }
  return rows;
}

}  // namespace

class ItemPropertiesTest : public QObject {
  Q_OBJECT

 private slots:
  void verseProperties() {
    ReaderWindow r("2_255");
    // Markup in a record is shown as the text it is.
    r.reader.dir.writeIni("/data/bookmark.ini", {{"2_255", {{"1", "<b>Throne</b>@1/1/2027"}}}});
    QVERIFY(MenuCaptions(*r.window, "&Al-Quran").contains("Properties"));
    QCOMPARE(r.window->mnProperties->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
    QStringList rows;
    QString title, note;
    bool closedByEscape = false;
    r.driver.steps.push_back([&](QDialog& dialog) {
      auto& window = static_cast<frmProperties&>(dialog);
      title = window.windowTitle();
      rows = Rows(window.ListView1);
      note = window.Label1->text();
      window.show();
      // Escape must hide the window with a Rejected result.
      QTest::keyClick(&window, Qt::Key_Escape);
      closedByEscape = !window.isVisible() && window.result() == QDialog::Rejected;
      return window.result();
    });
    r.window->mnProperties->trigger();
    QCOMPARE(r.driver.opened, QStringList{"frmProperties"});
    // Verse 255 of surah 2 appears in the title as "255:2".
    QCOMPARE(title, QString("Properties - Surah al-Baqarah 255:2"));
    QVERIFY2(rows.contains("Surah: 2 - al-Baqarah"), qPrintable(rows.join('\n')));
    QVERIFY(rows.contains("Verse: 255"));
    QVERIFY(rows.contains("Surah type: Madaniyyah"));
    QVERIFY(rows.contains("Words: 1"));  // the fixture's Arabic text is one word
    QVERIFY(rows.contains("Letters: 4"));
    QVERIFY(rows.contains("Tags: 1"));
    QVERIFY(rows.contains("  <b>Throne</b> (1/1/2027)"));
    QVERIFY(rows.contains("Page of the Madani Mushaf: not known (no Mushaf data)"));
    QVERIFY(note.contains("words are the pieces between spaces"));
    QVERIFY(closedByEscape);
  }

  // With no hadith on show, the menu item only shows a message titled "Properties" and opens no
  // dialog. Once 1_3 is open, the rows must match this exact list in this order.
  void hadithPropertiesNeedAHadithOnShow() {
    HadithReader r;
    QVERIFY(MenuCaptions(*r.window, "&Riwana Tools").contains("Properties"));
    r.window->mnHadithProp->trigger();
    QCOMPARE(r.prompter.texts(), QStringList{"Please open a hadith first."});
    QCOMPARE(r.prompter.shown.back().title, QString("Properties"));
    QVERIFY(r.driver.opened.isEmpty());

    r.openHadith("1_3");
    QStringList rows;
    QString title;
    r.driver.steps.push_back([&](QDialog& dialog) {
      auto& window = static_cast<frmProperties&>(dialog);
      title = window.windowTitle();
      rows = Rows(window.ListView1);
      return int(QDialog::Accepted);
    });
    r.window->mnHadithProp->trigger();
    QCOMPARE(title, QString("Properties - Book One Title, Hadith No. 12"));
    QCOMPARE(rows,
             (QStringList{"Book: Book One (book 1)", "Kitab: Kitab of Tests", "Bab: First Bab",
                          "Printed number: 12", "Hadith key: 1_3", "Tags: none", "Notes: none",
                          "Reading statistics: read", "Text: the book's own"}));
  }

  // The hadith viewer's menu opens the same window for the hadith it shows.
  void viewerPropertiesOfItsHadith() {
    HadithReader r;
    QString title;
    // The inner step is pushed while the viewer's step runs, so it is next in line when the
    // viewer's menu opens the properties window.
    r.driver.steps.push_back([&](QDialog& viewer) {
      r.driver.steps.push_back([&](QDialog& properties) {
        title = properties.windowTitle();
        return int(QDialog::Accepted);
      });
      static_cast<frmHadithSearchShow&>(viewer).mnHadithProp2->trigger();
      return int(QDialog::Accepted);
    });
    // Hadith 1_4 carries printed number 13, one past 1_3's 12.
    r.window->ShowHadithDetail("1_4");
    QCOMPARE(r.driver.opened, (QStringList{"frmHadithSearchShow", "frmProperties"}));
    QCOMPARE(title, QString("Properties - Book One Title, Hadith No. 13"));
  }

  void editCurrentContentCorrectsAndUndoes() {
    HadithReader r;
    QVERIFY(MenuCaptions(*r.window, "&Riwana Tools").contains("Edit Current Content"));
    r.openHadith("1_3");
    // The history count shows the hadith is shown again after the save rather than read again.
    const int history = r.window->quran->List2->count();
    // The book file is read first, so the test can show that a correction never rewrites it.
    const std::string book = r.reader.dir.read("/data/hadith/1/tosh1.ini");
    QVERIFY(r.window->mnPOPH->actions().contains(r.window->mnHadithCont));
    const qsizetype asked = r.prompter.texts().size();  // the question that opened the module

    QString title, state;
    QStringList boxes;
    bool undoOffered = true;
    r.driver.steps.push_back([&](QDialog& dialog) {
      auto& edit = static_cast<frmEditContent&>(dialog);
      title = edit.windowTitle();
      state = edit.Label1->text();
      boxes = {edit.txtSanad->toPlainText(), edit.txtMatan->toPlainText(),
               edit.txtNotes->toPlainText()};
      undoOffered = edit.Command2->isEnabled();
      // A character the book's code page lacks is refused, and the dialog stays.
      edit.txtMatan->setPlainText(QString::fromUtf8("body \xE4\xB8\xAD"));
      edit.Command1->click();
      // If the first save had been accepted, the step ends here, and the message count check below
      // then fails.
      if (edit.result() == QDialog::Accepted) return int(QDialog::Accepted);
      // The markup is saved as typed, shown escaped on the page and marked as edited by the
      // reader.
      edit.txtMatan->setPlainText("<script>x</script> corrected");
      edit.Command1->click();
      return edit.result();
    });
    r.window->mnHadithCont->trigger();
    QCOMPARE(title, QString("Edit Current Content - Book One Title, Hadith No. 12"));
    QCOMPARE(boxes, (QStringList{"chain", "body", "note"}));
    QVERIFY(state.contains("the book's own text"));
    QVERIFY(!undoOffered);
    // Only messages after the opening question are counted: the refusal and then the saved
    // message.
    const QStringList told = r.prompter.texts().mid(asked);
    QCOMPARE(told.size(), 2);
    QVERIFY(told[0].contains("cannot hold"));
    QVERIFY(told[1].startsWith("Your correction has been saved."));
    std::string page = r.page();
    QVERIFY(page.find("&lt;script&gt;x&lt;/script&gt; corrected") != std::string::npos);
    QVERIFY(page.find("<script>") == std::string::npos);
    QVERIFY(page.find("Edited by the reader") != std::string::npos);
    QCOMPARE(r.window->quran->List2->count(), history);  // shown again, not read again
    QCOMPARE(r.reader.dir.read("/data/hadith/1/tosh1.ini"), book);

    // The Yes answers the undo's confirmation question.
    r.prompter.answers.push_back(PromptAnswer::Yes);
    r.driver.steps.push_back([&](QDialog& dialog) {
      auto& edit = static_cast<frmEditContent&>(dialog);
      state = edit.Label1->text();
      boxes = {edit.txtSanad->toPlainText(), edit.txtMatan->toPlainText(),
               edit.txtNotes->toPlainText()};
      undoOffered = edit.Command2->isEnabled();
      edit.Command2->click();
      return edit.result();
    });
    r.window->mnHadithCont->trigger();
    QVERIFY(state.startsWith("You corrected this hadith on "));
    // The boxes show the stored correction as raw text, markup included.
    QCOMPARE(boxes, (QStringList{"chain", "<script>x</script> corrected", "note"}));
    QVERIFY(undoOffered);
    QCOMPARE(r.prompter.texts().back(), QString("The hadith shows the book's own text again."));
    page = r.page();
    QVERIFY(page.find("Edited by the reader") == std::string::npos);
    // After the undo, the page again shows the book's body in green and no edited mark, and the
    // corrections file is either gone or empty.
    QVERIFY(page.find("<font color='green'>body</font>") != std::string::npos);
    QVERIFY(!r.reader.dir.exists("/data/corrections.ini") ||
            r.reader.dir.read("/data/corrections.ini").empty());
  }
};

QALAMORA_UI_TEST_MAIN(ItemPropertiesTest)
#include "item_properties_test.moc"
