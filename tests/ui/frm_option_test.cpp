// The text settings dialog: what it shows, what saving and Restore Default
// write, the colour picker's "#RRGGBB", and the verse shown again.
#include "ui/dialogs/frm_option.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "storage/settings_table.h"
#include "support/scripted_prompter.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"
#include "support/ui_test_main.h"
#include "ui/main_window/verse_host.h"

using namespace qalamora;
using test::ScriptedPrompter;
using test::SettingValues;
using test::TempFolder;

namespace {

// Host stands in for the main window. GetKey always reports "2_255", and QuickRecall records each
// reference it is given, so a test can check whether the dialog asked for the verse to be shown
// again and in what form.
struct Host : VerseHost {
  std::string key = "2_255";
  std::vector<std::string> recalled;
  std::string GetKey() const override { return key; }
  // Always reports success, so the dialog never sees a failed recall; the only effect is the entry
  // added to recalled.
  bool QuickRecall(const std::string& reference) override {
    recalled.push_back(reference);
    return true;
  }
  void ShowQuranTab() override {}
};

// The six values the dialog shows, in the order Shown reads them; the defaulted == lets one
// QCOMPARE check all six at once.
struct Fields {
  QString face, arabicSize, translationSize, translationColour, arabicColour, background;
  bool operator==(const Fields&) const = default;
};

// The face and both sizes are read as the current text of combo boxes, and the three colours as
// the text of line edits, so a typed value that is not in a list is still seen.
Fields Shown(const frmOption& dialog) {
  return {dialog.AjamFontType->currentText(), dialog.Combo3->currentText(),
          dialog.Combo4->currentText(),       dialog.AjamFontColor->text(),
          dialog.ArabFontColor->text(),       dialog.BgArabColor->text()};
}

// Lets QCOMPARE print a failing Fields as its six values joined by '|', for example
// "Arial|28|20|blue|black|white".
char* toString(const Fields& f) {
  return QTest::toString(QStringList{f.face, f.arabicSize, f.translationSize, f.translationColour,
                                     f.arabicColour, f.background}
                             .join(QLatin1Char('|')));
}

// A valid, non-default value for each of the six text settings, used where a test needs a file
// whose values differ from the defaults.
const SettingValues kStored = {
    {Setting::kAjamFontType, "DejaVu Serif"}, {Setting::kArabFontSize, "24"},
    {Setting::kAjamFontSize, "14"},           {Setting::kAjamFontColor, "#112233"},
    {Setting::kArabFontColor, "green"},       {Setting::kBackgroundColor, "#FFFFEE"}};

}  // namespace

class FrmOptionTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs the settings written to the file with the six values the dialog must show on
  // opening.
  void opening_data() {
    QTest::addColumn<SettingValues>("stored");
    QTest::addColumn<Fields>("expected");
    // With no text settings stored, every field falls back to its default: face Arial, sizes 28
    // and 20, colours blue, black and white.
    QTest::newRow("no settings section")
        << SettingValues{} << Fields{"Arial", "28", "20", "blue", "black", "white"};
    QTest::newRow("stored values")
        << kStored << Fields{"DejaVu Serif", "24", "14", "#112233", "green", "#FFFFEE"};
    // Each unusable value falls back on its own: the valid "14" is shown as stored, while the
    // other five fields show their defaults.
    QTest::newRow("damaged values show the defaults")
        << SettingValues{{Setting::kAjamFontType, "0"},       {Setting::kArabFontSize, "abc"},
                         {Setting::kAjamFontSize, "14"},      {Setting::kAjamFontColor, "blu e;"},
                         {Setting::kArabFontColor, "'><h1>"}, {Setting::kBackgroundColor, ""}}
        << Fields{"Arial", "28", "14", "blue", "black", "white"};
  }
  void opening() {
    QFETCH(SettingValues, stored);
    QFETCH(Fields, expected);
    TempFolder dir;
    // An unrelated key is put first, so even the "no settings section" row writes a file that
    // holds other settings while the text keys are absent.
    stored.insert(stored.begin(), {Setting::kNavJuz, "0"});
    WriteSettingsFile(dir, stored);
    ProgramFolder folder(dir.root());
    ScriptedPrompter prompter;
    Host host;
    frmOption dialog(folder, prompter, host);
    QCOMPARE(Shown(dialog), expected);
    // The Arabic size list has 14 entries, from "12" first to "25" last.
    QVERIFY(dialog.Combo3->count() == 14 && dialog.Combo3->itemText(0) == "12" &&
            dialog.Combo3->itemText(13) == "25");
    // The face list depends on the fonts installed on the machine, so it is only checked to be
    // non-empty.
    QVERIFY(dialog.AjamFontType->count() > 0);  // the installed fonts
  }

  void okWritesTheSixKeysAndShowsTheVerseAgain() {
    TempFolder dir;
    WriteSettingsFile(dir, {{Setting::kVerse, "1_1"}});
    ProgramFolder folder(dir.root());
    ScriptedPrompter prompter;
    Host host;
    frmOption dialog(folder, prompter, host);
    // Only two fields are changed; the other four keep the defaults shown, because the file holds
    // no text settings.
    dialog.Combo3->setCurrentText("22");
    dialog.AjamFontColor->setText("#00FF00");
    // Command1 is the OK button: it validates, saves, reports and recalls the verse.
    dialog.Command1->click();

    using enum Setting;
    // All six keys are written, including the four that still hold defaults.
    const std::pair<Setting, const char*> expected[] = {
        {kAjamFontType, "Arial"},    {kArabFontSize, "22"},     {kAjamFontSize, "20"},
        {kAjamFontColor, "#00FF00"}, {kArabFontColor, "black"}, {kBackgroundColor, "white"}};
    for (const auto& [setting, value] : expected)
      QCOMPARE(StoredSetting(folder, setting).value_or("<absent>"), std::string(value));
    QCOMPARE(StoredSetting(folder, kVerse).value_or("<absent>"),
             std::string("1_1"));  // nothing else touched
    QCOMPARE(prompter.texts(), QStringList{"Your text setting has been saved."});
    QCOMPARE(prompter.shown[0].title, QString("Text Setting"));
    QCOMPARE(prompter.shown[0].icon, PromptIcon::Information);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The host key "2_255" is handed back to QuickRecall as "255:2": the part after the underscore
    // comes first, then a colon, then the part before it.
    QCOMPARE(host.recalled, std::vector<std::string>{"255:2"});
  }

  void restoreDefault_data() {
    // Each row gives the scripted answer to the confirmation question.
    QTest::addColumn<PromptAnswer>("answer");
    QTest::newRow("yes saves") << PromptAnswer::Yes;
    QTest::newRow("no keeps the file") << PromptAnswer::No;
  }
  void restoreDefault() {
    QFETCH(PromptAnswer, answer);
    TempFolder dir;
    WriteSettingsFile(dir, kStored);
    const std::string before = dir.read("/data/texture.ini");
    ProgramFolder folder(dir.root());
    ScriptedPrompter prompter;
    prompter.answers = {answer};
    Host host;
    frmOption dialog(folder, prompter, host);
    // Command6 is Restore Default. It asks a Yes/No question first, and the prompter replies with
    // the scripted answer.
    dialog.Command6->click();

    QCOMPARE(prompter.shown[0].text, QString("Are you sure to restore the text setting default?."));
    QCOMPARE(prompter.shown[0].title, QString("Restore Default"));
    QCOMPARE(prompter.shown[0].icon, PromptIcon::Question);
    QCOMPARE(prompter.shown[0].buttons, PromptButtons::YesNo);
    const Fields defaults{"Arial", "28", "20", "blue", "black", "white"};
    // On Yes, each key is rewritten with its default, the saved message comes after the question,
    // and the verse is recalled exactly once.
    if (answer == PromptAnswer::Yes) {
      using enum Setting;
      for (const auto& [setting, value] :
           std::vector<std::pair<Setting, const char*>>{{kAjamFontType, "Arial"},
                                                        {kArabFontSize, "28"},
                                                        {kAjamFontSize, "20"},
                                                        {kAjamFontColor, "blue"},
                                                        {kArabFontColor, "black"},
                                                        {kBackgroundColor, "white"}})
        QCOMPARE(StoredSetting(folder, setting).value_or("<absent>"), std::string(value));
      QCOMPARE(prompter.texts().last(), QString("Your text setting has been saved."));
      QCOMPARE(host.recalled.size(), size_t{1});
    } else {
      // On No, the file stays byte-for-byte the same and the question is the only prompt, yet the
      // fields have already been reset.
      QCOMPARE(dir.read("/data/texture.ini"), before);
      QCOMPARE(Shown(dialog), defaults);  // the fields show the defaults all the same
      QVERIFY(host.recalled.empty());
      QCOMPARE(prompter.shown.size(), size_t{1});
    }
  }

  void colourPicker_data() {
    // Each row gives the colour the picker returns and the text that must then appear in the
    // field.
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("pure red") << QColor(255, 0, 0) << "#FF0000";
    // Each component is written as two upper-case hexadecimal digits, so 10, 11 and 3 become 0A,
    // 0B and 03.
    QTest::newRow("small components keep two digits") << QColor(10, 11, 3) << "#0A0B03";
    QTest::newRow("upper case") << QColor(0xab, 0xcd, 0xef) << "#ABCDEF";
  }
  void colourPicker() {
    QFETCH(QColor, chosen);
    QFETCH(QString, written);
    TempFolder dir;
    ProgramFolder folder(dir.root());
    ScriptedPrompter prompter;
    Host host;
    frmOption dialog(folder, prompter, host);
    // Two picks are queued, one for each button clicked below.
    prompter.colours = {chosen, chosen};
    // Command2 picks the Arabic text colour, and the result is written into ArabFontColor.
    dialog.Command2->click();
    QCOMPARE(dialog.ArabFontColor->text(), written);
    QCOMPARE(prompter.lastInitialColour, QColor(0, 0, 0));  // the first pick starts from black
    dialog.Command3->click();  // the picker starts from the last colour chosen
    QCOMPARE(prompter.lastInitialColour, chosen);
    // Command3 picks the background colour and writes it into BgArabColor in the same "#RRGGBB"
    // form.
    QCOMPARE(dialog.BgArabColor->text(), written);
  }

  void cancelledPickerChangesNothing() {
    TempFolder dir;
    ProgramFolder folder(dir.root());
    ScriptedPrompter prompter;
    Host host;
    frmOption dialog(folder, prompter, host);
    // The first pick is cancelled (no colour); the second returns red 1, green 2, blue 3.
    prompter.colours = {std::nullopt, QColor(1, 2, 3)};
    dialog.Command5->click();
    // A cancelled pick leaves the default "blue" in the field.
    QCOMPARE(dialog.AjamFontColor->text(), QString("blue"));
    dialog.Command5->click();  // not left busy by the cancel
    // The second pick goes through, so the cancel did not block the button: 1, 2, 3 become
    // "#010203".
    QCOMPARE(dialog.AjamFontColor->text(), QString("#010203"));
  }

  void aValueThatIsNoSizeOrColourIsRefused_data() {
    // Each row names the widget's object name, the text typed into it, and the single warning that
    // must follow.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString size = QStringLiteral(
        "The text setting was not saved: \"%1\" is not a font size. Please enter a whole number "
        "from 1 to 100.");
    const QString colour = QStringLiteral(
        "The text setting was not saved: \"%1\" is not a colour. Please enter a colour name such "
        "as blue, or # followed by six hexadecimal digits such as #336699.");
    // The helper fills %1 with the typed text, so the warning quotes exactly what the reader
    // entered.
    const auto row = [](const char* name, const char* field, const char* typed,
                        const QString& message) {
      QTest::newRow(name) << field << typed << message.arg(QString::fromUtf8(typed));
    };
    row("letters as a size", "Combo4", "abc", size);
    // "500" is a whole number, but it lies outside the allowed range of 1 to 100.
    row("a size out of range", "Combo3", "500", size);
    row("a broken colour", "AjamFontColor", "blu e;", colour);
    row("markup as a colour", "ArabFontColor", "'><h1>", colour);
    row("an empty background", "BgArabColor", "", colour);
    // Only five hexadecimal digits follow '#', where six are required.
    row("five digits", "BgArabColor", "#12345", colour);
  }
  void aValueThatIsNoSizeOrColourIsRefused() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    TempFolder dir;
    WriteSettingsFile(dir, kStored);
    const std::string before = dir.read("/data/texture.ini");
    ProgramFolder folder(dir.root());
    ScriptedPrompter prompter;
    Host host;
    frmOption dialog(folder, prompter, host);
    // The name is looked up first as a combo box; any name that does not match one is taken to be
    // a line edit.
    if (auto* combo = dialog.findChild<QComboBox*>(field))
      combo->setCurrentText(typed);
    else
      dialog.findChild<QLineEdit*>(field)->setText(typed);
    dialog.Command1->click();
    // The refusal is the only prompt shown; no saved message follows it.
    QCOMPARE(prompter.texts(), QStringList{message});
    QCOMPARE(prompter.shown[0].title, QString("Text Setting"));
    QCOMPARE(prompter.shown[0].icon, PromptIcon::Exclamation);
    // A refused save writes nothing, recalls nothing and leaves the dialog open rather than
    // accepted.
    QCOMPARE(dir.read("/data/texture.ini"), before);
    QVERIFY(host.recalled.empty());
    QVERIFY(dialog.result() != QDialog::Accepted);
  }

  void aValueTheFileCannotHoldIsRefused() {
    TempFolder dir;
    WriteSettingsFile(dir, kStored);
    const std::string before = dir.read("/data/texture.ini");
    ProgramFolder folder(dir.root());
    ScriptedPrompter prompter;
    Host host;
    frmOption dialog(folder, prompter, host);
    // This value is refused for the file, not as a colour name, so only the warning's icon is
    // checked, not its text.
    dialog.AjamFontColor->setText(QString::fromUtf8("\xE7\xBA\xA2"));  // a CJK colour name
    dialog.Command1->click();
    QCOMPARE(dir.read("/data/texture.ini"), before);
    QCOMPARE(prompter.shown.size(), size_t{1});
    QCOMPARE(prompter.shown[0].icon, PromptIcon::Exclamation);
    QVERIFY(host.recalled.empty());
    QVERIFY(dialog.result() != QDialog::Accepted);
  }

  void aFailedWriteIsNotReportedAsSaved() {
    TempFolder dir;
    // The program folder points inside a directory that does not exist, so saving the settings
    // cannot succeed.
    ProgramFolder folder(dir.root() + "/missing-folder");
    ScriptedPrompter prompter;
    Host host;
    frmOption dialog(folder, prompter, host);
    // OK is clicked with the untouched defaults, so only the write itself can fail.
    dialog.Command1->click();
    QCOMPARE(prompter.shown.size(), size_t{1});
    // The failure is the only prompt, shown as Critical, and neither the saved message nor a
    // recall follows it.
    QCOMPARE(prompter.shown[0].icon, PromptIcon::Critical);
    QVERIFY(!prompter.texts().contains("Your text setting has been saved."));
    QVERIFY(host.recalled.empty());
  }
};

// Builds the test program's main for this class; the moc include is needed because a Q_OBJECT
// class is declared in this .cpp.
QALAMORA_UI_TEST_MAIN(FrmOptionTest)
#include "frm_option_test.moc"
