// Verse links through the menus: flag a verse and link another to it, link
// with a typed verse, follow a link of the verse page, find links in the
// user folder window.
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_open.h"
#include "ui/widgets/verse_tree.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// Returns the whole file, or empty when it does not exist, so no file and no links compare the
// same.
std::string Links(const ReaderWindow& r) {
  return r.reader.dir.exists("/data/links.ini") ? r.reader.dir.read("/data/links.ini") : "";
}

// The window writes the page it shows to this file, so reading it checks what the reader sees.
std::string ShownPage(const ReaderWindow& r) { return r.reader.dir.read("/temp/wow1.htm"); }

// Matches the top-level caption exactly, & marker included, and returns the item texts without
// separators; an unknown menu gives an empty list.
QStringList MenuCaptions(QMenuBar* bar, const QString& menu) {
  for (QAction* action : bar->actions()) {
    if (action->text() != menu) continue;
    QStringList captions;
    for (QAction* item : action->menu()->actions())
      if (!item->isSeparator()) captions << item->text();
    return captions;
  }
  return {};
}

}  // namespace

class VerseLinksTest : public QObject {
  Q_OBJECT

 private slots:
  // The pop-up holds the same mnLink action as Tools, while mnFLink is a separate action whose
  // caption differs from the Tools item in case.
  void theToolsMenuAndThePopUpOfferTheLinkCommands() {
    ReaderWindow r("2_255");
    QCOMPARE(MenuCaptions(r.window->menuBar(), "&Tools"),
             (QStringList{"Locate in Mushaf", "Flag For Linkage", "Link to the flagged verse",
                          "Link with...", "Recompile Data"}));
    QVERIFY(!r.window->mnLinkFlagged->isEnabled());
    QVERIFY(r.window->mnLink->isEnabled());
    QVERIFY(r.window->mnVersePopup->actions().contains(r.window->mnLink));
    // The pop-up's own item still floats the verse.
    QCOMPARE(r.window->mnFLink->text(), QString("Flag for Linkage"));
  }

  // The flag is taken on 2_255; the link then runs from the flagged verse to the shown one, giving
  // from=2_255 and to=1_1.
  void flagThenLinkFromAnotherVerse() {
    ReaderWindow r("2_255");
    r.window->mnFlagLinkage->trigger();
    QCOMPARE(r.prompter.texts().back(),
             QString("Surah al-Baqarah 255:2 is flagged for linkage. Go to another verse and "
                     "choose \"Link to the flagged verse\"."));
    QVERIFY(r.window->mnLinkFlagged->isEnabled());

    // On the flagged verse itself the link is refused.
    r.prompter.inputs = {QString()};
    // An empty caption is queued in case one is asked; the empty file shows the refusal comes
    // before anything is written.
    r.window->mnLinkFlagged->trigger();
    QCOMPARE(r.prompter.texts().back(), QString("A verse cannot be linked with itself."));
    QCOMPARE(Links(r), std::string());

    QVERIFY(r.window->QuickRecall("1:1"));
    // Markup and an ampersand: links.ini keeps them raw, while the shown page escapes them to
    // entities.
    r.prompter.inputs = {QString("<b>Throne</b> & light")};
    r.window->mnLinkFlagged->trigger();
    QCOMPARE(r.prompter.shown.back().title, QString("Verse Link"));
    QCOMPARE(r.prompter.texts().back(),
             QString("Surah al-Baqarah 255:2 and Surah al-Fatihah 1:1 are now linked."));
    // Only the start is checked because the date value follows.
    QVERIFY(Links(r).starts_with(
        "[1]\r\nfrom=2_255\r\nto=1_1\r\ncaption=<b>Throne</b> & light\r\ndate="));
    // The page shown now lists the link, its caption as text, not markup.
    QVERIFY(ShownPage(r).find("<a href=?link2_255>Surah al-Baqarah 255:2</a> - "
                              "&lt;b&gt;Throne&lt;/b&gt; &amp; light<br>") != std::string::npos);

    // A second link of the same pair, either way round, is refused.
    r.prompter.inputs = {QString()};
    // The flag is still 2_255 after the first link, so the same pair comes up again.
    r.window->mnLinkFlagged->trigger();
    QCOMPARE(r.prompter.texts().back(),
             QString("Surah al-Baqarah 255:2 and Surah al-Fatihah 1:1 are already linked."));
  }

  // Flagged today, linked tomorrow: the flag outlasts the window, and stays
  // after a link so more verses can be linked to it.
  void theFlaggedVerseIsKeptForTheNextStart() {
    // Resetting the window destroys it; the second frmQuran shares the folder, prompter and view
    // factory, so it reads the stored flag and its prompts land in r.prompter.
    ReaderWindow r("2_255");
    r.window->mnFlagLinkage->trigger();
    QCOMPARE(r.reader.setting(Setting::kLinkFlag), std::string("2_255"));
    r.window.reset();

    frmQuran next(r.reader.folder, r.prompter, r.views.factory());
    next.Start();
    QVERIFY(next.mnLinkFlagged->isEnabled());
    QVERIFY(next.QuickRecall("1:1"));
    r.prompter.inputs = {QString("throne")};
    next.mnLinkFlagged->trigger();
    QCOMPARE(r.prompter.texts().back(),
             QString("Surah al-Baqarah 255:2 and Surah al-Fatihah 1:1 are now linked."));
    QVERIFY(Links(r).starts_with("[1]\r\nfrom=2_255\r\nto=1_1\r\ncaption=throne\r\n"));
    QVERIFY(next.mnLinkFlagged->isEnabled());
    QCOMPARE(r.reader.setting(Setting::kLinkFlag), std::string("2_255"));
  }

  void aFlagSpoiltByHandLinksNothing() {
    // 2_300 is a key the program treats as out of range, as the "300:2" case below shows, so the
    // command starts disabled.
    ReaderWindow r("2_255", {}, {{Setting::kLinkFlag, "2_300"}});
    QVERIFY(!r.window->mnLinkFlagged->isEnabled());
    // Enabled from a sound flag that a hand edit spoils while the window runs.
    r.window->mnFlagLinkage->trigger();
    // The settings file is rewritten whole with a flag that is no verse; the trigger must read the
    // flag afresh to notice.
    test::WriteSettingsFile(r.reader.dir, {{Setting::kVerse, "2_255"}, {Setting::kLinkFlag, "x"}});
    QVERIFY(r.window->QuickRecall("1:1"));
    // Counting prompts proves that none is shown, whatever its text.
    const size_t shown = r.prompter.shown.size();
    r.window->mnLinkFlagged->trigger();
    QCOMPARE(r.prompter.shown.size(), shown);
    // Meeting the spoilt flag also disables the command.
    QVERIFY(!r.window->mnLinkFlagged->isEnabled());
    QCOMPARE(Links(r), std::string());
  }

  void linkWithATypedVerseRefusesWhatIsNoVerse() {
    ReaderWindow r("2_255");
    // Inputs are consumed in order: the verse, typed verse before surah, then the caption.
    r.prompter.inputs = {QString("300:2")};
    r.window->mnLink->trigger();
    QCOMPARE(r.prompter.texts().back(),
             QString("Sorry, your verse is out of range of Surah al-Baqarah!"));
    r.prompter.inputs = {QString("1:xyz")};
    r.window->mnLink->trigger();
    QCOMPARE(r.prompter.texts().back(),
             QString("Surah name or surah number could not be understood."));
    // A caption the program's code page cannot hold is refused, not changed.
    r.prompter.inputs = {QString("7:1"), QString::fromUtf8("\u4e2d")};
    // The verse is accepted here, so the caption is asked for and then refused.
    r.window->mnLink->trigger();
    QCOMPARE(r.prompter.texts().back(),
             QString("The caption holds a character the program cannot keep."));
    // Cancelling the caption box links nothing.
    r.prompter.inputs = {QString("7:1"), std::nullopt};
    // The nullopt answer cancels the caption box.
    r.window->mnLink->trigger();
    QCOMPARE(Links(r), std::string());

    // An empty caption is accepted and stored as an empty value.
    r.prompter.inputs = {QString("7:1"), QString("")};
    r.window->mnLink->trigger();
    QCOMPARE(r.prompter.texts().back(),
             QString("Surah al-Baqarah 255:2 and Surah al-Fatihah 7:1 are now linked."));
    // "7:1" is stored as key 1_7.
    QVERIFY(Links(r).starts_with("[1]\r\nfrom=2_255\r\nto=1_7\r\ncaption=\r\n"));
  }

  void aLinkOfTheVersePageGoesToItsVerse() {
    // The link is made from 2_255 and followed from 2_255's page; 1_7's page then links back, so
    // each end shows the link.
    ReaderWindow r("2_255");
    r.prompter.inputs = {QString("7:1"), QString("opening")};
    r.window->mnLink->trigger();
    QVERIFY(r.verseView->Click("?link1_7"));
    QCOMPARE(r.key(), std::string("1_7"));
    QVERIFY(ShownPage(r).find("<a href=?link2_255>") != std::string::npos);
  }

  // Link nodes are named l plus a verse key; 1_7's node lists the caption with the other end,
  // 2_255, in the Verse column.
  void theFolderWindowListsLinksOpensAndDeletesThem() {
    ReaderWindow r("2_255");
    r.prompter.inputs = {QString("7:1"), QString("opening")};
    r.window->mnLink->trigger();
    // Built directly so that each answer can be set before its click; the callback ignores its
    // key.
    frmOpen dialog(r.reader.folder, r.prompter, *r.window, [](const std::string&) {});
    QTreeWidgetItem* node = dialog.TreeView1->Find("l1_7");
    QVERIFY(node);
    QCOMPARE(node->parent()->parent()->text(0), QString("Verse Links"));
    emit dialog.TreeView1->itemClicked(node, 0);
    QCOMPARE(dialog.ListView1->topLevelItemCount(), 1);
    QCOMPARE(dialog.ListView1->topLevelItem(0)->text(0), QString("opening"));
    QCOMPARE(dialog.ListView1->topLevelItem(0)->text(1), QString("Ayat 255 Surah al-Baqarah"));
    QCOMPARE(dialog.ListView1->headerItem()->text(1), QString("Verse"));
    dialog.ListView1->setCurrentItem(dialog.ListView1->topLevelItem(0));

    r.prompter.answers = {PromptAnswer::No};
    dialog.Command2->click();
    // After No the section is still in the file.
    QVERIFY(Links(r).find("[1]") != std::string::npos);
    r.prompter.answers = {PromptAnswer::Yes};
    dialog.Command2->click();
    // The last prompt is the question itself, so Yes removes the link without a further message.
    QCOMPARE(r.prompter.texts().back(), QString("Are you sure to remove the selected verse link?"));
    QCOMPARE(Links(r), std::string());
    QVERIFY(!dialog.TreeView1->Find("root3"));
  }

  // Opening from 2_255's node moves to the link's other end, 1_7, not to the node's own verse;
  // only frmOpen was opened on the way.
  void theFolderWindowOpensTheOtherVerse() {
    ReaderWindow r("2_255");
    r.prompter.inputs = {QString("7:1"), QString("")};
    r.window->mnLink->trigger();
    r.driver.steps.push_back([](QDialog& d) {
      auto& dialog = static_cast<frmOpen&>(d);
      emit dialog.TreeView1->itemClicked(dialog.TreeView1->Find("l2_255"), 0);
      dialog.ListView1->setCurrentItem(dialog.ListView1->topLevelItem(0));
      dialog.Command3->click();
      return dialog.result();
    });
    r.window->mnFavorite->trigger();
    QCOMPARE(r.driver.opened, QStringList{"frmOpen"});
    QCOMPARE(r.key(), std::string("1_7"));
  }
};

QALAMORA_UI_TEST_MAIN(VerseLinksTest)
#include "verse_links_test.moc"
