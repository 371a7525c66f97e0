// The hadith text settings, the book choice and the reading statistics windows.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "hadith/hadith_settings.h"
#include "storage/folder_ini.h"
#include "storage/settings_table.h"
#include "support/hadith_fixture.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_option_hadith.h"
#include "ui/dialogs/frm_stats_clear.h"
#include "ui/dialogs/frm_sufran_options.h"
#include "ui/dialogs/frm_tracking.h"
#include "ui/main_window/hadith_tab.h"
#include "ui/widgets/hadith_node_tree.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

// Writes the hadith fixture into the folder after the base window is built. textset returns the
// stored value or "<absent>", so a missing setting fails a comparison with a readable value.
struct HadithReader : ReaderWindow {
  explicit HadithReader(const std::string& savedVerse = "") : ReaderWindow(savedVerse) {
    test::WriteHadithFixture(reader.dir);
  }
  std::string config() const { return reader.dir.read("/data/hadith/config.ini"); }
  std::string textset(HadithSetting setting) const {
    return StoredHadithSetting(reader.folder, setting).value_or("<absent>");
  }
};

// Returns the texts of the first five columns of a top-level row. The row must exist, since
// topLevelItem returns null past the end.
QStringList Row(const QTreeWidget* list, int row) {
  QStringList cells;
  for (int c = 0; c < 5; ++c) cells << list->topLevelItem(row)->text(c);
  return cells;
}

}  // namespace

class HadithDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // The size box lists 16 to 24, nine entries, and the stored 17 is selected. A stored size of "0"
  // is shown as "4", not as 0 or as an empty box.
  void textSettingsShowTheStoredValues() {
    HadithReader r;
    frmOptionHadith dialog(r.reader.folder, r.prompter);
    QCOMPARE(dialog.windowTitle(), QString("Text Settings - Riwana"));
    QCOMPARE(dialog.SanadTextColor->text(), QString("teal"));
    QCOMPARE(dialog.TahqiqTextColor->text(), QString("olive"));
    QCOMPARE(dialog.Combo3->currentText(), QString("17"));
    QCOMPARE(dialog.Combo3->count(), 9);  // 16 to 24
    QCOMPARE(dialog.Combo3->itemText(0), QString("16"));
    WriteHadithSetting(r.reader.folder, HadithSetting::kTextSize, "0");
    frmOptionHadith zero(r.reader.folder, r.prompter);
    QCOMPARE(zero.Combo3->currentText(), QString("4"));
  }

  // box names the control by its objectName. The title is "Empty Color" for every empty field, the
  // size included, and "Invalid Size" only for a size that is not a number.
  void textSettingsChecks_data() {
    QTest::addColumn<QString>("box");  // the control emptied or changed
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    const char* empty = "Empty Color";
    QTest::newRow("sanad") << "SanadTextColor"
                           << ""
                           << "Sanad text color is empty." << empty;
    QTest::newRow("sanad, spaces") << "SanadTextColor"
                                   << "   "
                                   << "Sanad text color is empty." << empty;
    QTest::newRow("matan") << "MatanTextColor"
                           << ""
                           << "Matan text color is empty." << empty;
    QTest::newRow("tahqiq") << "TahqiqTextColor"
                            << ""
                            << "Tahqiq text color is empty." << empty;
    QTest::newRow("background") << "bgcolor"
                                << ""
                                << "Background color is empty." << empty;
    QTest::newRow("general") << "GEneralTExt"
                             << ""
                             << "General text color is empty." << empty;
    QTest::newRow("size") << "Combo3"
                          << ""
                          << "Text size is empty." << empty;
    QTest::newRow("size not a number") << "Combo3"
                                       << "big"
                                       << "Invalid text size."
                                       << "Invalid Size";
  }
  void textSettingsChecks() {
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, title);
    HadithReader r;
    // Every box before the checked one is emptied too: the first failure in
    // the order wins, whichever boxes follow.
    const std::string before = r.config();
    frmOptionHadith dialog(r.reader.folder, r.prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The lookup is by name, and for the Combo3 row it may find nothing or an inner line edit. The
    // name check sends that row to setCurrentText instead.
    if (auto* line = dialog.findChild<QLineEdit*>(box); line && box != "Combo3")
      line->setText(value);
    else
      dialog.Combo3->setCurrentText(value);
    if (box != "Combo3") dialog.Combo3->setCurrentText("");  // a later failure
    dialog.Command1->click();
    QCOMPARE(r.prompter.texts(), QStringList{message});
    QCOMPARE(r.prompter.shown[0].title, title);
    QCOMPARE(r.prompter.shown[0].icon, PromptIcon::Information);
    QVERIFY(dialog.isVisible());
    // Focus must land on the failing control. An editable combo passes focus to its inner line
    // edit, so a focus widget whose parent is Combo3 also counts.
    QCOMPARE(
        dialog.focusWidget() == dialog.Combo3 || dialog.focusWidget()->parent() == dialog.Combo3
            ? QString("Combo3")
            : dialog.focusWidget()->objectName(),
        box);
    // config.ini is compared in full, so a failed check must write nothing.
    QCOMPARE(r.config(), before);
  }

  // The colour answers are queued. The first picker gets (1, 2, 255), stored under kMatan as
  // "#0102FF" (1→01, 2→02, 255→FF). The second picker is cancelled, so kNotes keeps "olive". The
  // second picker also opens at the last colour chosen.
  void textSettingsSave() {
    HadithReader r;
    r.prompter.colours.push_back(QColor(1, 2, 255));
    r.prompter.colours.push_back(std::nullopt);  // cancelled: nothing changes
    int result = -1;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmOptionHadith&>(d);
      dialog.Command3->click();
      dialog.Command4->click();
      dialog.Combo3->setCurrentText("20");
      dialog.Command1->click();
      return result = dialog.result();
    });
    r.button("BtnHadithTextFormat")->click();
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(r.prompter.lastInitialColour, QColor(1, 2, 255));  // starts at the last chosen
    QCOMPARE(r.textset(HadithSetting::kMatan), std::string("#0102FF"));
    QCOMPARE(r.textset(HadithSetting::kNotes), std::string("olive"));
    QCOMPARE(r.textset(HadithSetting::kTextSize), std::string("20"));
    QCOMPARE(r.prompter.texts(), QStringList{"Text seeting was successfully saved."});
    QCOMPARE(r.prompter.shown.back().title, QString("Save Done"));
  }

  void setDefault_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }
  // Command6 asks before restoring. With No, only the question is shown and config.ini stays
  // unchanged. With Yes, the six defaults are written and the save message follows.
  void setDefault() {
    QFETCH(bool, yes);
    HadithReader r;
    const std::string before = r.config();
    r.prompter.answers.push_back(yes ? PromptAnswer::Yes : PromptAnswer::No);
    r.driver.steps.push_back([&](QDialog& d) {
      static_cast<frmOptionHadith&>(d).Command6->click();
      return d.result();
    });
    r.window->mnHadithTExtFormat->trigger();
    const QString question = "Are you sure to restore the text setting default for Sufran?.";
    if (!yes) {
      QCOMPARE(r.prompter.texts(), QStringList{question});
      QCOMPARE(r.config(), before);
      return;
    }
    QCOMPARE(r.prompter.texts(), (QStringList{question, "Text seeting was successfully saved."}));
    QCOMPARE(r.prompter.shown[0].title, QString("Restore Default"));
    using enum HadithSetting;
    const std::pair<HadithSetting, const char*> expected[] = {
        {kSanad, "teal"},  {kMatan, "green"},      {kNotes, "teal"},
        {kTextSize, "17"}, {kBackground, "white"}, {kGeneralText, "black"}};
    for (const auto& [setting, value] : expected) QCOMPARE(r.textset(setting), std::string(value));
  }

  // Each book's name gets " +" appended when it is checked, so the fixture starts with Book One in
  // use and Hidden Book not. Saving writes inuse in each section of e-books.ini: section 1 to "0"
  // and section 2 to "1".
  void bookChoiceSave() {
    HadithReader r;
    QStringList listed;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmSufranOptions&>(d);
      for (int i = 0; i < dialog.TreeView1->topLevelItemCount(); ++i)
        listed << dialog.TreeView1->topLevelItem(i)->text(0) +
                      (dialog.TreeView1->topLevelItem(i)->checkState(0) == Qt::Checked ? " +" : "");
      dialog.TreeView1->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
      dialog.TreeView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
      dialog.Command1->click();
      return dialog.result();
    });
    r.window->mnSunan->trigger();
    QCOMPARE(listed, (QStringList{"Book One +", "Hidden Book"}));
    QCOMPARE(ReadIniValue(r.reader.folder, "/data/hadith/e-books.ini", "1", "inuse"),
             std::string("0"));
    QCOMPARE(ReadIniValue(r.reader.folder, "/data/hadith/e-books.ini", "2", "inuse"),
             std::string("1"));
    QCOMPARE(r.prompter.texts(), QStringList{"You selection has been saved. This will effect when "
                                             "you oipen this application next time."});
    QCOMPARE(r.prompter.shown[0].title, QString("Save Done"));
  }

  // Opening the module asks one question, answered Yes, and clicking book 1_1 fills TreeView4. The
  // title is then renamed on disk, so a book tree showing the new name proves that Command2
  // rebuilds from the file.
  void bookChoiceSaveAndReload() {
    HadithReader r;
    r.prompter.answers.push_back(PromptAnswer::Yes);
    r.window->mnOpenHadith->trigger();
    HadithTab& hadith = *r.window->hadith;
    hadith.TreeView3->setCurrentItem(hadith.TreeView3->Find("1_1"));
    emit hadith.TreeView3->itemClicked(hadith.TreeView3->Find("1_1"), 0);
    QVERIFY(hadith.TreeView4->topLevelItemCount() > 0);
    WriteIniValue(r.reader.folder, "/data/hadith/e-books.ini", "1", "kitab", "Book One, renamed");
    r.driver.steps.push_back([&](QDialog& d) {
      static_cast<frmSufranOptions&>(d).Command2->click();
      return d.result();
    });
    r.window->mnSunan->trigger();
    // Both trees cleared; the book tree rebuilt from the list on disk.
    QCOMPARE(hadith.TreeView4->topLevelItemCount(), 0);
    QCOMPARE(hadith.TreeView3->topLevelItem(0)->text(0), QString("Book One, renamed"));
    QCOMPARE(hadith.TreeView3->topLevelItem(0)->childCount(), 1);
    QCOMPARE(r.prompter.texts().size(), qsizetype(1));  // the module's question only

    // The marks are written before the trees are rebuilt with them.
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmSufranOptions&>(d);
      dialog.TreeView1->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
      dialog.Command2->click();
      return d.result();
    });
    // Unchecking book 1 and reloading writes inuse "0" before the rebuild, so the rebuilt book
    // tree is empty.
    r.window->mnSunan->trigger();
    QCOMPARE(ReadIniValue(r.reader.folder, "/data/hadith/e-books.ini", "1", "inuse"),
             std::string("0"));
    QCOMPARE(hadith.TreeView3->topLevelItemCount(), 0);
  }

  // The Quran readings are 1_1, 2_255 and 2_256, with the repeat of 2_255 not counted: 3 in all. 3
  // of 6236 is about 0.048 percent, and the label expects 0.04. For hadith, 1_3 and 1_4 count once
  // each, while the second 1_3 and x1_2 do not, giving 2 of 4, or 50%.
  void statisticsAfterReading() {
    HadithReader r("1_1");  // the start-up verse is a reading too
    QVERIFY(r.window->QuickRecall("255:2"));
    r.window->quran->Command4->click();       // 2_256
    QVERIFY(r.window->QuickRecall("255:2"));  // read before: not counted again
    r.prompter.answers.push_back(PromptAnswer::Yes);
    r.window->mnOpenHadith->trigger();
    HadithTab& hadith = *r.window->hadith;
    for (const char* key : {"1_1"})
      emit hadith.TreeView3->itemClicked(hadith.TreeView3->Find(key), 0);
    for (const char* key : {"1_3", "1_4", "1_3", "x1_2"})
      emit hadith.TreeView4->itemClicked(hadith.TreeView4->Find(key), 0);

    QStringList figures, surah1, surah2, book1, book2;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& stats = static_cast<frmTracking&>(d);
      figures << stats.windowTitle() << stats.Label1->text() << stats.Label2->text()
              << stats.Label3->text() << stats.Label4->text();
      surah1 = Row(stats.ListView1, 0);
      surah2 = Row(stats.ListView1, 1);
      book1 = Row(stats.ListView2, 0);
      book2 = Row(stats.ListView2, 1);
      figures << QString::number(stats.ListView1->topLevelItemCount());
      return int(QDialog::Accepted);
    });
    r.button("BtnStatistic")->click();
    QCOMPARE(
        figures,
        (QStringList{"Qalamora Statistics", "You have navigate over 0.04% of Al-Quran.",
                     "3 verses over 6236 total verses.", "You have navigate over 50% of Hadith.",
                     "2 hadith over 4 of total hadith.", "114"}));
    // Row columns are name, total, read, unread and percent. Surah 1: 1 of 7 read, 6 unread, 1/7
    // is 14.28...% and shows as 14.2. Surah 2: 2 of 286 read, 284 unread, 0.699...% shows as 0.69.
    QCOMPARE(surah1[1], QString("7"));
    QCOMPARE(surah1.mid(2), (QStringList{"1", "6", "14.2"}));
    QCOMPARE(surah2.mid(1), (QStringList{"286", "2", "284", "0.69"}));
    QCOMPARE(book1, (QStringList{"Book One", "4", "2", "2", "50"}));
    QCOMPARE(book2, (QStringList{"Hidden Book", "0", "0", "0", "0"}));  // no total: no division
  }

  // answers holds one Y or N per question, used in order. With neither box checked, no question is
  // asked.
  void clearStatistics_data() {
    QTest::addColumn<bool>("quran");
    QTest::addColumn<bool>("hadith");
    QTest::addColumn<QString>("answers");  // Y or N per question
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("versesKept");
    QTest::addColumn<bool>("hadithKept");
    const QString askQ = "Are you sure to clear all statistics for Al-Quran verses?";
    const QString askH = "Are you sure to clear all statistics for Al-Hadith?";
    const QString doneQ = "All statistics information for Al-Quran has been cleared and reset.";
    const QString doneH = "All statistics information for Al-Hadith has been cleared and reset.";
    QTest::newRow("none checked") << false << false << ""
                                  << QStringList{"You need to select a statistic to be cleared."}
                                  << true << true;
    QTest::newRow("quran") << true << false << "Y" << QStringList{askQ, doneQ} << false << true;
    QTest::newRow("hadith") << false << true << "Y" << QStringList{askH, doneH} << true << false;
    QTest::newRow("both") << true << true << "YY" << QStringList{askQ, doneQ, askH, doneH} << false
                          << false;
    QTest::newRow("both, no to the first")
        << true << true << "NY" << QStringList{askQ, askH, doneH} << true << false;
  }
  // The statistics window takes the first driver step; its Command2 opens the clear dialog, which
  // takes the second. trackedh.ini is written with one hadith record, so both counters start at 1.
  void clearStatistics() {
    QFETCH(bool, quran);
    QFETCH(bool, hadith);
    QFETCH(QString, answers);
    QFETCH(QStringList, messages);
    QFETCH(bool, versesKept);
    QFETCH(bool, hadithKept);
    HadithReader r("1_1");
    r.reader.dir.write("/data/trackedh.ini", "[1]\r\n1=12\r\n");
    for (const QChar a : answers)
      r.prompter.answers.push_back(a == 'Y' ? PromptAnswer::Yes : PromptAnswer::No);
    QString before, after;
    bool clearStayed = false;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& stats = static_cast<frmTracking&>(d);
      before = stats.Label2->text() + " | " + stats.Label4->text();
      stats.Command2->click();
      // The labels are read again after the clear dialog closes, so the statistics window must
      // refresh them in place: a cleared counter reads 0, and a kept one still reads 1.
      after = stats.Label2->text() + " | " + stats.Label4->text();
      return int(QDialog::Accepted);
    });
    r.driver.steps.push_back([&](QDialog& d) {
      auto& clear = static_cast<frmStatsClear&>(d);
      clear.Check1->setChecked(quran);
      clear.Check2->setChecked(hadith);
      clear.Command1->click();
      clearStayed = clear.result() != QDialog::Accepted;
      return clear.result();
    });
    r.window->mnTracking->trigger();
    QCOMPARE(r.driver.opened, (QStringList{"frmTracking", "frmStatsClear"}));
    QCOMPARE(r.prompter.texts(), messages);
    // clearStayed is true when the clear dialog did not accept. That is expected only when neither
    // box is checked.
    QCOMPARE(clearStayed, !quran && !hadith);
    QCOMPARE(before,
             QString("1 verses over 6236 total verses. | 1 hadith over 4 of total hadith."));
    QCOMPARE(after, QString("%1 verses over 6236 total verses. | %2 hadith over 4 of total hadith.")
                        .arg(versesKept ? 1 : 0)
                        .arg(hadithKept ? 1 : 0));
  }
};

QALAMORA_UI_TEST_MAIN(HadithDialogsTest)
#include "hadith_dialogs_test.moc"
