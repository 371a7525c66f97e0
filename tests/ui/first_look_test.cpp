// The window's first look: icons on the toolbar and in the menus from the
// icon theme, the reader's choice of icons, text or both kept across starts,
// and a first start that takes most of the screen.
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include "storage/folder_ini.h"
#include "storage/window_placement.h"
#include "support/reader_window.h"
#include "support/ui_test_main.h"

using namespace qalamora;
using test::ReaderWindow;

namespace {

const char* const kButtons[] = {
    "BtnGotoQuranVerse", "BtnTranslation",  "BtnQuranTextFormat", "BtnAbout",
    "BtnDocs",           "BtnLookup",       "BtnLookupQuery",     "BtnSearchQuran",
    "BtnSearchResult",   "BtnMujam",        "BtnMyFavo",          "BtnStatistic",
    "BtnGotoHadith",     "BtnSearchHadith", "BtnTbSearchMerge",   "BtnHadithTextFormat"};

QMenu* ViewMenu(QMenuBar* bar) {
  for (QAction* action : bar->actions())
    if (action->text() == "&View") return action->menu();
  return nullptr;
}

}  // namespace

class FirstLookTest : public QObject {
  Q_OBJECT

 private slots:
  // Every button finds its icon whatever the desktop: a name the fallback
  // theme lacks would leave a blank button when icons only are chosen.
  void everyToolbarButtonAndItsMenuItemShowAThemeIcon() {
    ReaderWindow r("2_255");
    for (const char* key : kButtons) {
      QToolButton* button = r.button(key);
      QVERIFY2(button, key);
      QVERIFY2(!button->defaultAction()->icon().isNull(), key);
      QVERIFY2(!button->text().isEmpty(), key);
    }
    for (QAction* item : {r.window->mnQuit, r.window->mnPrintPage, r.window->mnBackup,
                          r.window->mnCopy, r.window->mnLink, r.window->mnFlagLinkage})
      QVERIFY2(!item->icon().isNull(), qPrintable(item->objectName()));
  }

  void theReaderChoosesIconsTextOrBothAndTheChoiceIsKept() {
    ReaderWindow r("2_255");
    QMenu* view = ViewMenu(r.window->menuBar());
    QVERIFY(view);
    QMenu* looks = nullptr;
    for (QAction* item : view->actions())
      if (item->menu() && item->text() == "Toolbar &Buttons") looks = item->menu();
    QVERIFY(looks);
    QCOMPARE(looks->actions(), (QList<QAction*>{r.window->mnToolbarIcons, r.window->mnToolbarText,
                                                r.window->mnToolbarBoth}));
    // A new reader gets both.
    QCOMPARE(r.window->Toolbar1->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QVERIFY(r.window->mnToolbarBoth->isChecked());

    struct Choice {
      QAction* item;
      Qt::ToolButtonStyle style;
      const char* stored;
    };
    for (const Choice& choice :
         {Choice{r.window->mnToolbarIcons, Qt::ToolButtonIconOnly, "icons"},
          Choice{r.window->mnToolbarText, Qt::ToolButtonTextOnly, "text"},
          Choice{r.window->mnToolbarBoth, Qt::ToolButtonTextUnderIcon, "both"}}) {
      choice.item->trigger();
      QCOMPARE(r.window->Toolbar1->toolButtonStyle(), choice.style);
      QCOMPARE(r.button("BtnMyFavo")->toolButtonStyle(), choice.style);
      QVERIFY(choice.item->isChecked());
      QCOMPARE(r.reader.setting(Setting::kToolbarButtons), std::string(choice.stored));
      // The toolbar never overflows the window's least width.
      QVERIFY(r.window->minimumWidth() >= r.window->Toolbar1->sizeHint().width());
    }

    r.window->mnToolbarIcons->trigger();
    r.window.reset();
    frmQuran next(r.reader.folder, r.prompter, r.views.factory());
    next.Start();
    QCOMPARE(next.Toolbar1->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(next.mnToolbarIcons->isChecked());
    QCOMPARE(r.prompter.unscripted, 0);
  }

  // The rule itself is tested on many screens in the core; here, that the
  // window follows it on its own screen, from its own least size. The test
  // screen (800x600) is narrower than that least size, which wins.
  void theFirstStartIsPlacedByTheFirstStartRule() {
    ReaderWindow r("2_255");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize least = r.window->minimumSize();
    const WindowPlacement expected =
        FirstPlacement({area.left(), area.top(), area.width(), area.height(), false}, least.width(),
                       least.height());
    QCOMPARE(r.window->geometry(), QRect(QPoint(expected.left, expected.top),
                                         QSize(expected.width, expected.height).expandedTo(least)));
  }

  void aSavedPlaceOffEveryScreenIsPlacedAsAFirstStart() {
    ReaderWindow r("2_255", {}, {});
    WriteSetting(r.reader.folder, Setting::kWindowPlacement, "-9000,-9000,900,640");
    frmQuran next(r.reader.folder, r.prompter, r.views.factory());
    next.Start();
    QCOMPARE(next.geometry(), r.window->geometry());
  }
};

QALAMORA_UI_TEST_MAIN(FirstLookTest)
#include "first_look_test.moc"
