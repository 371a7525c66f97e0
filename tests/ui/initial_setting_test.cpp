// "Initial Setting..." through its menu item: the texts, page and hadith
// dialogs in tabs keep their own checks and saves, and the start-up verse and
// night reading of its own tab.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "quran/start_verse.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/dialogs/frm_initial_setting.h"
#include "ui/dialogs/frm_option.h"
#include "ui/widgets/night_look.h"

using namespace qalamora;
using test::ReaderWindow;

class InitialSettingTest : public QObject {
  Q_OBJECT

 private slots:
  // Night reading set by a test is switched off after each test so that it cannot carry into the
  // next one.
  void cleanup() { ApplyNightLook(false); }

  void theVersePageTabRefusesAsItsDialogDoesAndStaysAfterASave() {
    ReaderWindow r("2_255");
    const std::string before = r.reader.setting(Setting::kArabFontSize);
    QStringList tabs;
    std::string afterRefusal, afterSave;
    bool tabStays = false;
    // The step runs while the dialog is open, and its return value is taken as the dialog's
    // result.
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmInitialSetting&>(d);
      // The object name of each tab is collected; the window's own fourth tab has an empty name.
      for (int i = 0; i < dialog.tabSettings->count(); ++i)
        tabs << dialog.tabSettings->widget(i)->objectName();
      // "big" is refused and the font size setting stays as it was; "31" is then saved, and the
      // tab stays visible afterwards.
      dialog.VersePage->Combo3->setCurrentText(QStringLiteral("big"));
      dialog.VersePage->Command1->click();
      afterRefusal = r.reader.setting(Setting::kArabFontSize);
      dialog.VersePage->Combo3->setCurrentText(QStringLiteral("31"));
      dialog.VersePage->Command1->click();
      afterSave = r.reader.setting(Setting::kArabFontSize);
      tabStays = !dialog.VersePage->isHidden();
      return dialog.result();
    });
    r.window->mnInitialSetting->trigger();
    QCOMPARE(r.driver.opened, QStringList{"frmInitialSetting"});
    QCOMPARE(tabs, (QStringList{"frmTranslation", "frmOption", "frmOptionHadith", ""}));
    QCOMPARE(afterRefusal, before);
    QVERIFY(r.prompter.texts().front().contains(QStringLiteral("\"big\" is not a font size")));
    QCOMPARE(afterSave, std::string("31"));
    QVERIFY(tabStays);
  }

  // None of these inputs names one verse: an empty box, verse 300 of surah 2, a word, and a valid
  // reference followed by a line break and a second one.
  void aStartVerseThatNamesNoVerseIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("verse past the surah's end") << QStringLiteral("300:2");
    QTest::newRow("not a reference") << QStringLiteral("yaasin");
    QTest::newRow("break in the text") << QStringLiteral("255:2\n1:1");
  }
  void aStartVerseThatNamesNoVerseIsRefused() {
    QFETCH(QString, typed);
    // The stored "1_3" (surah_verse) is shown as "3:1" (verse:surah), the order used both in the
    // box and in the test data.
    ReaderWindow r("2_255", {{Setting::kStartVerse, "1_3"}});
    QString shownBefore;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmInitialSetting&>(d);
      shownBefore = dialog.txtStartVerse->text();
      dialog.txtStartVerse->setText(typed);
      dialog.cmdSave->click();
      return dialog.result();
    });
    r.window->mnInitialSetting->trigger();
    QCOMPARE(shownBefore, QStringLiteral("3:1"));
    // Each refusal shows exactly one message, the setting keeps "1_3", and the saved message never
    // appears.
    QCOMPARE(r.prompter.shown.size(), size_t{1});
    QVERIFY(r.prompter.texts().front() != QStringLiteral("Your start-up setting has been saved."));
    QCOMPARE(r.reader.setting(Setting::kStartVerse), std::string("1_3"));
  }

  // Alt+L or Alt+N acts on its control at once, so whatever the reader does
  // next sees the choice named (Qt's own click for a mnemonic lands 100 ms
  // later, and would toggle a check box back if it landed as well).
  void aStartChoiceActsTheMomentItsMnemonicIsPressed_data() {
    // The letter is lower case; its offset from 'a' gives the key code.
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QString>("control");
    QTest::newRow("alt+l, the last verse") << QChar('l') << "optLastVerse";
    QTest::newRow("alt+n, night reading") << QChar('n') << "chkNightReading";
  }
  void aStartChoiceActsTheMomentItsMnemonicIsPressed() {
    QFETCH(QChar, letter);
    QFETCH(QString, control);
    ReaderWindow r("2_255");
    // Starting on a fixed verse means Alt+L has to change the start-verse choice rather than find
    // it already set.
    QVERIFY(SetFixedStartVerse(r.reader.folder, "36_5"));
    bool active = false, checkedAtOnce = false, checkedAfter = false;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmInitialSetting&>(d);
      dialog.show();
      dialog.activateWindow();
      active = QTest::qWaitForWindowActive(&dialog);
      // Mnemonics fire only for visible controls, so the tab holding the start options is brought
      // forward first.
      dialog.tabSettings->setCurrentWidget(dialog.optLastVerse->parentWidget());
      dialog.txtStartVerse->setFocus();
      auto* choice = dialog.findChild<QAbstractButton*>(control);
      // Qt's letter keys are consecutive, so for 'l' the code is Qt::Key_A + 11, which is
      // Qt::Key_L.
      QTest::keyClick(dialog.txtStartVerse, Qt::Key(Qt::Key_A + (letter.unicode() - 'a')),
                      Qt::AltModifier);
      checkedAtOnce = choice && choice->isChecked();
      // A 250 ms wait outlasts the delayed 100 ms mnemonic click; if that click also landed, the
      // check box would read unchecked here.
      QTest::qWait(250);
      checkedAfter = choice && choice->isChecked();
      dialog.reject();
      return int(QDialog::Rejected);
    });
    r.window->mnInitialSetting->trigger();
    QVERIFY(active);
    QVERIFY(checkedAtOnce);
    QVERIFY(checkedAfter);
  }

  // With no start verse stored, the dialog opens on the last verse with the box disabled. Typing
  // "5:36" stores "36_5", and night reading stores "1" and checks the main menu item.
  void theStartVerseAndNightReadingAreSavedAndTakeEffect() {
    ReaderWindow r("2_255");
    QVERIFY(!r.window->mnNightReading->isChecked());
    bool lastVerseFirst = false, boxEnabled = true;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmInitialSetting&>(d);
      lastVerseFirst = dialog.optLastVerse->isChecked();
      boxEnabled = dialog.txtStartVerse->isEnabled();
      dialog.optFixedVerse->setChecked(true);
      dialog.txtStartVerse->setText(QStringLiteral("5:36"));
      dialog.chkNightReading->setChecked(true);
      dialog.cmdSave->click();
      return dialog.result();
    });
    r.window->mnInitialSetting->trigger();
    QVERIFY(lastVerseFirst);
    QVERIFY(!boxEnabled);
    QCOMPARE(r.prompter.texts(), QStringList{"Your start-up setting has been saved."});
    QCOMPARE(r.reader.setting(Setting::kStartVerse), std::string("36_5"));
    QCOMPARE(r.reader.setting(Setting::kNightReading), std::string("1"));
    QVERIFY(r.window->mnNightReading->isChecked());

    // Back to the last verse read.
    QString shownVerse;
    bool shownNight = false;
    r.driver.steps.push_back([&](QDialog& d) {
      auto& dialog = static_cast<frmInitialSetting&>(d);
      shownVerse = dialog.txtStartVerse->text();
      shownNight = dialog.chkNightReading->isChecked();
      dialog.optLastVerse->setChecked(true);
      dialog.chkNightReading->setChecked(false);
      dialog.cmdSave->click();
      return dialog.result();
    });
    r.window->mnInitialSetting->trigger();
    QCOMPARE(shownVerse, QStringLiteral("5:36"));
    QVERIFY(shownNight);
    QCOMPARE(r.reader.setting(Setting::kStartVerse), std::string());
    QVERIFY(!r.window->mnNightReading->isChecked());
  }
};

QALAMORA_UI_TEST_MAIN(InitialSettingTest)
#include "initial_setting_test.moc"
