// "Night Reading" of the View menu: the setting, the window palette and the
// page style handed to the views.
#include "night_reading.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>

#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/widgets/night_look.h"

using namespace qalamora;
using test::ReaderWindow;

// Each test starts with a hook that collects every page style handed to the views, and cleanup
// removes it so no later code writes into `styles`.
class NightReadingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    styles.clear();
    SetNightStyleHook([this](const QString& css) { styles << css; });
  }
  void cleanup() { SetNightStyleHook({}); }

  void theMenuItemSwitchesPagesAndWindowsAndIsKept() {
    // The palette is kept so that switching night off can be checked to restore it exactly.
    const QPalette day = QApplication::palette();
    ReaderWindow r("2_255");
    QVERIFY(!r.window->mnNightReading->isChecked());
    QVERIFY(styles.isEmpty());
    r.window->mnNightReading->trigger();
    QVERIFY(r.window->mnNightReading->isChecked());
    QCOMPARE(r.reader.setting(Setting::kNightReading), std::string("1"));
    // Switching on hands the views exactly one style, the night page style.
    QCOMPARE(styles, QStringList{QString::fromStdString(NightPageStyle())});
    const QPalette night = QApplication::palette();
    QCOMPARE(night.color(QPalette::Base), QColor(0x12, 0x12, 0x12));
    QVERIFY(night.color(QPalette::Window).lightness() < 60);
    QVERIFY(night.color(QPalette::WindowText).lightness() > 200);

    r.window->mnNightReading->trigger();
    QCOMPARE(r.reader.setting(Setting::kNightReading), std::string("0"));
    // Switching off hands the views an empty style and restores the application palette.
    QCOMPARE(styles.back(), QString());
    QCOMPARE(QApplication::palette(), day);
    // The reader's own page colours for the day are not touched.
    QCOMPARE(r.reader.setting(Setting::kBackgroundColor),
             ReaderWindow().reader.setting(Setting::kBackgroundColor));
  }

  void aLinkLabelMadeByDayTakesTheNightLinkColour() {
    ReaderWindow r("2_255");
    auto* pointer = r.window->findChild<QLabel*>(QStringLiteral("Label5"));
    QVERIFY(pointer);
    const QColor dayLink = QApplication::palette().color(QPalette::Link);
    r.window->mnNightReading->trigger();
    // Renders the label and counts the pixels exactly equal to `wanted`; the day link colour must
    // be absent and the night one present.
    auto colourCount = [pointer](const QColor& wanted) {
      const QImage image = pointer->grab().toImage();
      int count = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == wanted;
      return count;
    };
    QCOMPARE(colourCount(dayLink), 0);
    QVERIFY(colourCount(QColor(kNightLink.r, kNightLink.g, kNightLink.b)) > 0);
    // The palette is application-wide, so night is switched back off before the next test.
    r.window->mnNightReading->trigger();
  }

  void aNightStartDarkensBeforeTheFirstPage() {
    // The 99 sentinel stays if the hook never runs once `verse` is set, so the check fails.
    size_t pagesAtSwitch = 99;
    test::FakeHtmlView* verse = nullptr;
    SetNightStyleHook([&](const QString& css) {
      styles << css;
      if (verse) pagesAtSwitch = verse->files.size();
    });
    // The verse view is the first made; the hook sees how many pages it had.
    test::ReaderFolder folder({{Setting::kVerse, "2_255"}}, {{Setting::kNightReading, "1"}});
    test::ScriptedPrompter prompter;
    test::FakeViews views;
    frmQuran window(folder.folder, prompter, views.factory());
    // The views are made by the constructor, so the verse view exists here, before Start loads any
    // page.
    verse = views.made.front();
    window.Start();
    QVERIFY(window.mnNightReading->isChecked());
    // The style was applied while the verse view still had no files, and Start then loaded its
    // first page.
    QCOMPARE(pagesAtSwitch, size_t{0});
    QCOMPARE(verse->files.size(), size_t{1});
    QCOMPARE(styles, QStringList{QString::fromStdString(NightPageStyle())});
    // Switches night off again, restoring the application palette for later tests.
    window.mnNightReading->trigger();
  }

 private:
  QStringList styles;
};

QALAMORA_UI_TEST_MAIN(NightReadingTest)
#include "night_reading_test.moc"
