// The tag dialog, the user folder window, the system mark and floats.
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "storage/folder_ini.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_bookmarking.h"
#include "ui/dialogs/frm_float.h"
#include "ui/dialogs/frm_group.h"
#include "ui/dialogs/frm_notes.h"
#include "ui/dialogs/frm_open.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/verse_tree.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// The system locale's short form of today's date. A record carries its date in this form when no
// test has set another default locale.
std::string Today() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

// The default locale for one test; the date of a record follows it.
struct DefaultLocale {
  // Sets the default locale for the lifetime of this object. The destructor restores the system
  // locale, even when a QVERIFY returns early from the loop body.
  explicit DefaultLocale(const char* name) { QLocale::setDefault(QLocale(QString(name))); }
  ~DefaultLocale() { QLocale::setDefault(QLocale::system()); }
  // It cannot be copied, so the restore happens exactly once.
  DefaultLocale(const DefaultLocale&) = delete;
  DefaultLocale& operator=(const DefaultLocale&) = delete;
};

// Whether a stored date reads back as today under every locale: in the form of
// the locale it was written under, in digits that any locale can read (a
// two-digit year names its century by itself).
bool ReadsBackAsToday(const std::string& stored, const char* locale) {
  // The saving locale's short format is parsed with the C locale, so the stored digits must be
  // ones C reads. A two-digit year parses into the 1900s, so only the last two digits of the year
  // are compared.
  const QString format = QLocale(QString(locale)).dateFormat(QLocale::ShortFormat);
  const QDate read = QLocale::c().toDate(ToQString(stored), format), today = QDate::currentDate();
  return read.isValid() && read.month() == today.month() && read.day() == today.day() &&
         read.year() % 100 == today.year() % 100;
}

// Types each character as a key press carrying it, Arabic letters included.
void Type(QWidget* widget, const QString& text) {
  // Sends one key event per character, carrying that character as its text. Key_unknown is used
  // because Arabic letters have no Qt key code, and this way the line edit handles each character
  // as typed input.
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Columns 0 and 1 of each top-level row, joined by "|".
QStringList Rows(const QTreeWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    rows << list->topLevelItem(i)->text(0) + "|" + list->topLevelItem(i)->text(1);
  return rows;
}

// Tags the current verse through the tag dialog, as the reader saves one.
void TagCurrentVerse(ReaderWindow& r, const QString& caption) {
  // Command1 saves the caption. The lambda holds its own copy of the caption, and it runs when the
  // modal dialog opens during the trigger below.
  r.driver.steps.push_back([caption](QDialog& d) {
    auto& dialog = static_cast<frmBookmarking&>(d);
    dialog.Text1->setText(caption);
    dialog.Command1->click();
    return dialog.result();
  });
  r.window->mnBookmark->trigger();
}

// Builds frmOpen directly, without the modal driver, so a test can drive it step by step. The
// callback records each hadith key the window asks to open.
struct FolderWindow {
  explicit FolderWindow(ReaderWindow& r)
      : dialog(r.reader.folder, r.prompter, *r.window,
               [this](const std::string& key) { openedHadith.push_back(key); }) {}
  // Finds a tree node by its key and emits itemClicked on it, as a click would. A missing node
  // fails the test with the node's key as the message.
  void click(const char* node) {
    QTreeWidgetItem* item = dialog.TreeView1->Find(node);
    QVERIFY2(item, node);
    emit dialog.TreeView1->itemClicked(item, 0);
  }
  frmOpen dialog;
  std::vector<std::string> openedHadith;
};

}  // namespace

class StudyRecordsTest : public QObject {
  Q_OBJECT

 private slots:
  // Three characters of the typed text are refused, each with one "Char Not Allowed" prompt, and
  // the rest are kept. The existing key 2 is kept, and the new tag takes key 3. The caption is
  // stored in code-page bytes, followed by "@" and Today(), with CRLF line ends.
  void tagDialogDropsRestrictedCharactersAndSaves() {
    ReaderWindow r("2_255");
    r.reader.dir.writeIni("/data/bookmark.ini", {{"2_255", {{"2", "kept@1/1/2026"}}}});
    QString typed, title;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmBookmarking&>(d);
      title = dialog.windowTitle();
      Type(dialog.Text1, QString::fromUtf8("Throne @Kursi=\u0622\u0627\u0645"));
      typed = dialog.Text1->text();
      dialog.Command1->click();
      return dialog.result();
    });
    r.window->mnBookmark->trigger();
    QCOMPARE(title, QString("Content Mark - Surah al-Baqarah 255:2"));
    QCOMPARE(typed, QString::fromUtf8("Throne Kursi\u0627\u0645"));
    QCOMPARE(r.prompter.texts(),
             (QStringList{"You have enter a restricted char!", "You have enter a restricted char!",
                          "You have enter a restricted char!",
                          "Bookmark tagging has been successfully saved."}));
    QCOMPARE(r.prompter.shown.front().title, QString("Char Not Allowed"));
    QCOMPARE(r.prompter.shown.front().icon, PromptIcon::Information);
    QCOMPARE(r.prompter.shown.back().title, QString("Bookmark"));
    // The next free key after the last one; the caption in the program's code page.
    QCOMPARE(r.reader.dir.read("/data/bookmark.ini"),
             "[2_255]\r\n2=kept@1/1/2026\r\n3=Throne Kursi\xC7\xE3@" + Today() + "\r\n");
  }

  // For each locale, the tag date and the float date must both read back as today. substr(7) skips
  // the seven characters of "Throne@".
  void recordDatesReadBackUnderEveryLocale() {
    for (const char* locale : {"ar_SA", "fa_IR", "en_US"}) {
      DefaultLocale scope(locale);
      ReaderWindow r("2_255");
      TagCurrentVerse(r, "Throne");
      const std::string tag = ReadIniValue(r.reader.folder, "/data/bookmark.ini", "2_255", "1");
      QVERIFY2(tag.starts_with("Throne@"), locale);
      QVERIFY2(ReadsBackAsToday(tag.substr(7), locale), (locale + (" tag " + tag)).c_str());

      // This Yes answers the float confirmation, which comes before frmFloat opens.
      r.prompter.answers = {PromptAnswer::Yes};
      r.driver.steps.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmFloat&>(d);
        dialog.txtTopic->setText("Throne");
        dialog.Command1->click();
        return dialog.result();
      });
      r.window->mnFLink->trigger();
      const std::string date = ReadIniValue(r.reader.folder, "/data/float.ini", "1", "date");
      QVERIFY2(ReadsBackAsToday(date, locale), (locale + (" float " + date)).c_str());
    }
  }

  // Command2 cancels. No bookmark.ini is created and no prompt is shown. mnMarkThis opens the same
  // frmBookmarking as mnBookmark.
  void tagDialogCancelWritesNothing() {
    ReaderWindow r("2_255");
    r.driver.steps.push_back([](QDialog& d) {
      auto& dialog = static_cast<frmBookmarking&>(d);
      QTest::keyClicks(dialog.Text1, "not kept");
      dialog.Command2->click();
      return dialog.result();
    });
    r.window->mnMarkThis->trigger();
    QCOMPARE(r.driver.opened, QStringList{"frmBookmarking"});
    QVERIFY(!r.reader.dir.exists("/data/bookmark.ini"));
    QVERIFY(r.prompter.shown.empty());
  }

  // Command2 stays disabled until a verse node is clicked. After No the file keeps its bytes.
  // After Yes only key 1 of 2_255 is gone. Deleting the verse's last tag then removes its section
  // from the file, and its verse and surah nodes from the tree.
  void folderWindowDeletesOnlyAfterYes() {
    ReaderWindow r("1_1");
    r.reader.dir.writeIni("/data/bookmark.ini", {{"2_255", {{"1", "Throne@d1"}, {"2", "Kursi@d2"}}},
                                                 {"1_1", {{"1", "Opening@d3"}}}});
    FolderWindow w(r);
    QCOMPARE(w.dialog.windowTitle(), QString("User Favourite List"));
    QVERIFY(!w.dialog.Command2->isEnabled());
    w.click("q2_255");
    QCOMPARE(Rows(w.dialog.ListView1), (QStringList{"Throne|d1", "Kursi|d2"}));
    QCOMPARE(w.dialog.ListView1->headerItem()->text(1), QString("Date"));
    QVERIFY(w.dialog.Command2->isEnabled() && w.dialog.Command3->isEnabled());
    const std::string before = r.reader.dir.read("/data/bookmark.ini");

    w.dialog.ListView1->setCurrentItem(w.dialog.ListView1->topLevelItem(0));
    r.prompter.answers = {PromptAnswer::No};
    w.dialog.Command2->click();
    QCOMPARE(r.prompter.shown.back().text,
             QString("Are you sure to remove he selected bookmark tags?"));
    QCOMPARE(r.prompter.shown.back().title, QString("Delete"));
    QCOMPARE(r.prompter.shown.back().icon, PromptIcon::Question);
    QCOMPARE(r.prompter.shown.back().buttons, PromptButtons::YesNo);
    QCOMPARE(r.reader.dir.read("/data/bookmark.ini"), before);

    r.prompter.answers = {PromptAnswer::Yes};
    w.dialog.Command2->click();
    QCOMPARE(Rows(w.dialog.ListView1), QStringList{"Kursi|d2"});
    QCOMPARE(r.reader.dir.read("/data/bookmark.ini"),
             std::string("[2_255]\r\n2=Kursi@d2\r\n[1_1]\r\n1=Opening@d3\r\n"));

    // The verse's last tag takes its node, and its surah's, with it.
    w.dialog.ListView1->setCurrentItem(w.dialog.ListView1->topLevelItem(0));
    r.prompter.answers = {PromptAnswer::Yes};
    w.dialog.Command2->click();
    QVERIFY(!w.dialog.TreeView1->Find("q2_255"));
    QVERIFY(!w.dialog.TreeView1->Find("q2"));
    QVERIFY(w.dialog.TreeView1->Find("q1_1"));
    QCOMPARE(w.dialog.ListView1->topLevelItemCount(), 0);
    QVERIFY(!w.dialog.Command2->isEnabled());
    QCOMPARE(r.reader.dir.read("/data/bookmark.ini"), std::string("[1_1]\r\n1=Opening@d3\r\n"));
    QCOMPARE(r.prompter.unscripted, 0);
  }

  // An empty search only prompts. "mercy" matches "Mercy of God" whatever the letter case, and the
  // hadith tag is not matched. Column 1 becomes "Verse". Command3 opens the verse in the main
  // window and accepts the dialog.
  void folderWindowSearchesAndOpens() {
    ReaderWindow r("1_1");
    r.reader.dir.writeIni("/data/bookmark.ini", {{"2_255", {{"1", "Mercy of God@d1"}}},
                                                 {"*1_3", {{"1", "a hadith@d2"}}}});
    FolderWindow w(r);
    w.dialog.Command1->click();
    QCOMPARE(r.prompter.texts().back(), QString("Your search text is empty."));
    w.dialog.Text1->setText("mercy");
    w.dialog.Command1->click();
    QCOMPARE(r.prompter.texts().back(), QString("Search end with 1 results."));
    QCOMPARE(r.prompter.shown.back().title, QString("Tag Search End"));
    QCOMPARE(Rows(w.dialog.ListView1), QStringList{"Mercy of God|Ayat 255 Surah al-Baqarah"});
    QCOMPARE(w.dialog.ListView1->headerItem()->text(1), QString("Verse"));
    w.dialog.ListView1->setCurrentItem(w.dialog.ListView1->topLevelItem(0));
    w.dialog.Command3->click();
    QCOMPARE(r.key(), std::string("2_255"));
    QCOMPARE(w.dialog.result(), int(QDialog::Accepted));

    // A second window, on the same folder, opens the hadith tag. The key passed to the callback
    // has no "*".
    FolderWindow again(r);
    again.click("h*1_3");
    again.dialog.ListView1->setCurrentItem(again.dialog.ListView1->topLevelItem(0));
    emit again.dialog.ListView1->itemDoubleClicked(again.dialog.ListView1->topLevelItem(0), 0);
    QCOMPARE(again.openedHadith, std::vector<std::string>{"1_3"});
  }

  // mngMark stores the current verse as the kBmark setting and reports it. The float first asks
  // for confirmation, which is prompt 1, after the mark message. The description is then stored
  // under float 1 in float.ini.
  void systemMarkAndFloat() {
    ReaderWindow r("2_255");
    r.window->mngMark->trigger();
    QCOMPARE(r.prompter.texts().back(),
             QString("Surah al-Baqarah 255:2 has been marked by system."));
    QCOMPARE(r.reader.setting(Setting::kBmark), std::string("2_255"));

    r.prompter.answers = {PromptAnswer::Yes};
    r.driver.steps.push_back([](QDialog& d) {
      auto& dialog = static_cast<frmFloat&>(d);
      dialog.txtTopic->setText("Throne");
      dialog.txtDesc->setText("the greatest verse");
      dialog.Command1->click();
      return dialog.result();
    });
    r.window->mnFLink->trigger();
    QCOMPARE(r.prompter.shown.at(1).title, QString("Float Linkage"));
    QVERIFY(
        r.prompter.shown.at(1).text.startsWith("Are you sure to float verse Surah al-Baqarah "
                                               "255:2 for linkage?\n\n"));
    QCOMPARE(
        r.prompter.texts().back(),
        QString("The Surah al-Baqarah 255:2 with topic 'Throne' has been floated for linkage."));
    QCOMPARE(ReadIniValue(r.reader.folder, "/data/float.ini", "1", "desc"),
             std::string("the greatest verse"));
  }

  // Through "My Favourites", with the keyboard as a reader without a mouse
  // works it: the Delete key in the list, each deletion asked first.
  void folderWindowDeletesFloatsAndNotesAfterYes() {
    // Two floats and one note. The step deletes with the Delete key. No keeps both rows. Yes
    // removes the current row, and the next row becomes current. A third Delete empties the list
    // and removes the floats node. Command2 then removes the only note and its node. Both files
    // end up read as empty.
    ReaderWindow r("1_1");
    r.reader.dir.writeIni("/data/float.ini", {{"1", {{"topic", "Throne"}, {"verse", "2_255"}}},
                                              {"2", {{"topic", "Light"}, {"verse", "24_35"}}}});
    r.reader.dir.writeIni("/data/notes.ini", {{"1_1", {{"1", "only note"}}}});
    QStringList seen;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmOpen&>(d);
      emit dialog.TreeView1->itemClicked(dialog.TreeView1->Find("rootf"), 0);
      seen << Rows(dialog.ListView1).join(",");
      // If Command2 is disabled, the floats could not be deleted. The step returns early, and the
      // checks below then fail on "seen".
      if (!dialog.Command2->isEnabled()) return int(QDialog::Rejected);
      dialog.ListView1->setFocus();
      dialog.ListView1->setCurrentItem(dialog.ListView1->topLevelItem(0));
      r.prompter.answers = {PromptAnswer::No};
      QTest::keyClick(dialog.ListView1, Qt::Key_Delete);
      seen << Rows(dialog.ListView1).join(",");
      r.prompter.answers = {PromptAnswer::Yes};
      QTest::keyClick(dialog.ListView1, Qt::Key_Delete);
      seen << Rows(dialog.ListView1).join(",");
      // The next row is current: Delete again takes it, and the node goes.
      r.prompter.answers = {PromptAnswer::Yes};
      QTest::keyClick(dialog.ListView1, Qt::Key_Delete);
      seen << QString::number(dialog.ListView1->topLevelItemCount())
           << (dialog.TreeView1->Find("rootf") ? "floats" : "no floats");

      emit dialog.TreeView1->itemClicked(dialog.TreeView1->Find("rootn"), 0);
      dialog.ListView1->setCurrentItem(dialog.ListView1->topLevelItem(0));
      r.prompter.answers = {PromptAnswer::Yes};
      dialog.Command2->click();
      seen << (dialog.TreeView1->Find("rootn") ? "notes" : "no notes");
      dialog.Command4->click();
      return dialog.result();
    });
    r.window->mnFavorite->trigger();
    QCOMPARE(r.driver.opened, QStringList{"frmOpen"});
    QCOMPARE(seen, (QStringList{"Throne|Ayat 255 Surah al-Baqarah,Light|Ayat 35 Surah al-Nur",
                                "Throne|Ayat 255 Surah al-Baqarah,Light|Ayat 35 Surah al-Nur",
                                "Light|Ayat 35 Surah al-Nur", "0", "no floats", "no notes"}));
    QCOMPARE(r.prompter.texts(), (QStringList{"Are you sure to remove the selected float?",
                                              "Are you sure to remove the selected float?",
                                              "Are you sure to remove the selected float?",
                                              "Are you sure to remove the selected note?"}));
    QCOMPARE(r.prompter.shown.back().buttons, PromptButtons::YesNo);
    QCOMPARE(r.reader.dir.read("/data/float.ini"), std::string());
    QCOMPARE(r.reader.dir.read("/data/notes.ini"), std::string());
    QCOMPARE(r.prompter.unscripted, 0);
  }

  // A group's verses cannot be deleted here: Command2 stays disabled, and the Delete key raises no
  // prompt.
  void aGroupsVersesAreNotDeletedInTheFolderWindow() {
    ReaderWindow r("1_1");
    r.reader.dir.writeIni("/data/group.ini",
                          {{"group1", {{"name", "Patience"}, {"verse", "2_153"}}}});
    FolderWindow w(r);
    w.click("ggroup1");
    w.dialog.ListView1->setCurrentItem(w.dialog.ListView1->topLevelItem(0));
    QVERIFY(!w.dialog.Command2->isEnabled());
    QTest::keyClick(w.dialog.ListView1, Qt::Key_Delete);
    QVERIFY(r.prompter.shown.empty());
  }

  // A tag saved shows at the verse page's end at once; it opens the folder
  // window at that tag, and deleting it there takes it off the page.
  void theVersePageListsTheVersesTagsAndEachOpensItsTag() {
    // The page before any tag has no Tags block. After tagging, the block links "?tag2_255.1" to
    // the caption and the date. Clicking the link opens frmOpen with that tag current. Deleting
    // the tag there rewrites wow1.htm to its bytes from before.
    ReaderWindow r("2_255");
    const std::string plain = r.reader.dir.read("/temp/wow1.htm");
    QVERIFY(plain.find("<b>Tags</b>") == std::string::npos);
    TagCurrentVerse(r, "Throne");
    const std::string tagged = r.reader.dir.read("/temp/wow1.htm");
    QVERIFY(tagged.find("<b>Tags</b><br><a href=?tag2_255.1>Throne</a> - " + Today() + "<br>") !=
            std::string::npos);

    QString current;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmOpen&>(d);
      current = dialog.ListView1->currentItem() ? dialog.ListView1->currentItem()->text(0) : "";
      r.prompter.answers = {PromptAnswer::Yes};
      dialog.Command2->click();
      dialog.Command4->click();
      return dialog.result();
    });
    QVERIFY(r.verseView->Click("?tag2_255.1"));
    QCOMPARE(r.driver.opened, (QStringList{"frmBookmarking", "frmOpen"}));
    QCOMPARE(current, QString("Throne"));
    // Back as it was before the tag, byte for byte.
    QCOMPARE(r.reader.dir.read("/temp/wow1.htm"), plain);
  }

  // The Yes answers the delete prompt. Two notes are saved. Deleting row 1 ("another") leaves one
  // note. The note's line break is stored as a literal backslash-n, and its Arabic letter is
  // stored as a code-page byte.
  void notesKeepSeveralLinesAndDeleteAfterYes() {
    ReaderWindow r("2_255");
    QStringList shownNotes;
    QString title;
    r.prompter.answers = {PromptAnswer::Yes};
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmNotes&>(d);
      title = dialog.windowTitle();
      dialog.Text1->setPlainText(QString::fromUtf8("first line\nsecond \u0627"));
      dialog.Command1->click();
      dialog.Text1->setPlainText("another");
      dialog.Command1->click();
      for (int i = 0; i < dialog.List1->count(); ++i) shownNotes << dialog.List1->item(i)->text();
      dialog.List1->setCurrentRow(1);
      dialog.Command2->click();
      shownNotes << QString::number(dialog.List1->count());
      dialog.Command3->click();
      return dialog.result();
    });
    r.window->mnNotes->trigger();
    QCOMPARE(title, QString("Notes - Surah al-Baqarah 255:2"));
    QCOMPARE(shownNotes,
             (QStringList{QString::fromUtf8("first line\nsecond \u0627"), "another", "1"}));
    QCOMPARE(r.reader.dir.read("/data/notes.ini"),
             std::string("[2_255]\r\n1=first line\\nsecond \xC7\r\n"));
  }

  // Command1 creates the group, taking its name from prompter.inputs. Command2 adds the current
  // verse to it. Command3 loads it into List1. The group is written under section group1.
  void groupsAreCreatedFilledAndLoaded() {
    ReaderWindow r("2_255");
    r.prompter.inputs = {QString("Patience")};
    QStringList loaded;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmGroup&>(d);
      dialog.Command1->click();
      dialog.Command2->click();
      dialog.Command3->click();
      for (int i = 0; i < dialog.List1->count(); ++i) loaded << dialog.List1->item(i)->text();
      loaded << dialog.Combo1->currentText();
      return QDialog::Accepted;
    });
    r.window->mnGroup->trigger();
    QCOMPARE(loaded, (QStringList{"Ayat 255 Surah al-Baqarah", "Patience"}));
    QCOMPARE(r.prompter.texts(), (QStringList{"The group Patience was created.",
                                              "The verse was added to the Patience group.",
                                              "1 verse(s) in the Patience group was loaded."}));
    QCOMPARE(r.reader.dir.read("/data/group.ini"),
             std::string("[group1]\r\nname=Patience\r\nverse=2_255\r\n"));
  }
};

QALAMORA_UI_TEST_MAIN(StudyRecordsTest)
#include "study_records_test.moc"
