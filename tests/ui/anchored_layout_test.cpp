// The anchored layout: capture of distances, moves and stretches, clamps,
// refused sizes, the list's bookkeeping, and the main window's registration.
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "quran/captions.h"
#include "quran/verse_key.h"
#include "support/fake_html_view.h"
#include "support/reader_folder.h"
#include "support/scripted_prompter.h"
#include "support/ui_test_main.h"
#include "ui/layout/anchor_object_list.h"
#include "ui/layout/twips.h"
#include "ui/main_window/frm_quran.h"
#include "ui/main_window/quran_layout.h"
#include "ui/main_window/quran_tab.h"
#include "ui/widgets/fitted_label.h"
#include "ui/widgets/tab_frame.h"
#include "ui/widgets/verse_box.h"
#include "ui/widgets/verse_tree.h"

using namespace qalamora;

namespace {

// A 400 x 300 container with one 100 x 50 control at (20, 30).
struct Scene {
  // The control is a Qt child of the container, so the container deletes it unless a test deletes
  // it first.
  QWidget container;
  QWidget* control = new QWidget(&container);
  Scene() {
    container.resize(400, 300);
    control->setGeometry(20, 30, 100, 50);
  }
};

}  // namespace

class AnchoredLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // A default Anchor has mode 0 and bounds of plus and minus 2147483647, so clamping changes
  // nothing until a test sets them.
  void anchorDefaults() {
    const Anchor anchor;
    QCOMPARE(anchor.mode, 0);
    QCOMPARE(anchor.minimum, -2147483647);
    QCOMPARE(anchor.maximum, 2147483647);
    QCOMPARE(anchor.distance, 0);
  }

  // Mode 0 is none, 1 move, 2 stretch. The container grows by 200 across and 80 down. Moving gives
  // x = 20 + 200 = 220 and y = 30 + 80 = 110. Stretching gives width 100 + 200 = 300 and height 50
  // + 80 = 130.
  void relayoutAfterTheContainerGrows_data() {
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QRect>("expected");
    // Container from 400 x 300 to 600 x 380.
    QTest::newRow("none never moves") << 0 << 0 << QRect(20, 30, 100, 50);
    QTest::newRow("move keeps the distance to the far edges") << 1 << 1 << QRect(220, 110, 100, 50);
    QTest::newRow("stretch keeps the size difference") << 2 << 2 << QRect(20, 30, 300, 130);
    QTest::newRow("stretch across, move down") << 2 << 1 << QRect(20, 110, 300, 50);
    // Modes 3 and -1 are neither move nor stretch, so the geometry stays as it was.
    QTest::newRow("unknown modes do nothing") << 3 << -1 << QRect(20, 30, 100, 50);
  }
  void relayoutAfterTheContainerGrows() {
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QRect, expected);
    Scene scene;
    AnchorObject object;
    object.Control(scene.control);
    // SetAnchors captures distances from the current geometry, so it must run at the original
    // size, before the container is resized.
    object.SetAnchors(horizontal, vertical);
    scene.container.resize(600, 380);
    // DoAnchors applies the captured distances to the container's size at this moment.
    object.DoAnchors();
    QCOMPARE(scene.control->geometry(), expected);
  }

  void capturedDistances() {
    Scene scene;
    AnchorObject object;
    object.Control(scene.control);
    object.SetAnchors(1, 2);
    // A move captures container width minus the control's left edge, 400 - 20 = 380. A stretch
    // captures container height minus control height, 300 - 50 = 250.
    QCOMPARE(object.X().distance, 400 - 20);
    QCOMPARE(object.y().distance, 300 - 50);
    // Modes 0 capture nothing, so the earlier distance of 380 is kept.
    object.SetAnchors(0, 0);  // no capture, modes off
    QCOMPARE(object.X().mode, 0);
    QCOMPARE(object.X().distance, 400 - 20);
  }

  void clampsOfAStretchedWidth() {
    Scene scene;
    AnchorObject object;
    object.Control(scene.control);
    object.SetAnchors(2, 0);
    object.X().minimum = 80;
    object.X().maximum = 150;
    // 330 - 300 = 30 is below the minimum of 80 and is raised to it; later 900 - 300 = 600 is cut
    // to the maximum of 150.
    scene.container.resize(330, 300);  // computed 30
    object.DoAnchors();
    QCOMPARE(scene.control->width(), 80);
    scene.container.resize(900, 300);  // computed 600
    object.DoAnchors();
    QCOMPARE(scene.control->width(), 150);
  }

  void aFixedWidthNeverChanges() {
    Scene scene;
    AnchorObject object;
    object.Control(scene.control);
    object.SetAnchors(2, 2);
    // Equal bounds pin the width at every container size, including 10 and 50, which would compute
    // negative widths.
    object.X().minimum = object.X().maximum = 100;
    for (const int width : {50, 250, 400, 1200, 10}) {
      scene.container.resize(width, 300);
      object.DoAnchors();
      QCOMPARE(scene.control->width(), 100);
    }
  }

  void aNegativeSizeIsRefusedAndTheOtherAxisStillRuns() {
    Scene scene;
    AnchorObject object;
    object.Control(scene.control);
    object.SetAnchors(2, 1);
    // The stretched width would be 200 - 300 = -100 and is refused, leaving 100. The vertical move
    // still runs: 500 - (300 - 30) = 230.
    scene.container.resize(200, 500);  // width 200 - 300 = -100: refused
    object.DoAnchors();
    QCOMPARE(scene.control->width(), 100);
    QCOMPARE(scene.control->y(), 230);  // 500 - 270
  }

  void aRefusedSizeStillMeetsTheMinimum() {
    Scene scene;
    AnchorObject object;
    object.Control(scene.control);
    object.SetAnchors(2, 0);
    object.X().minimum = 120;
    // The minimum is applied after the refusal, so a computed -200 still ends at 120.
    scene.container.resize(100, 300);  // computed -200: refused, then raised to the minimum
    object.DoAnchors();
    QCOMPARE(scene.control->width(), 120);
  }

  // The deleted control stays listed; DoAnchors passes over its entry and still lays out the next
  // one.
  void aDeletedControlIsPassedOver() {
    Scene scene;
    AnchorObjectList list;
    QWidget* other = new QWidget(&scene.container);
    other->setGeometry(0, 0, 10, 10);
    list.Item(scene.control).SetAnchors(1, 1);
    list.Item(other).SetAnchors(2, 0);
    delete scene.control;
    scene.container.resize(500, 300);
    list.DoAnchors();
    // Stretch keeps container width minus control width: 500 - (400 - 10) = 110.
    QCOMPARE(other->width(), 110);
  }

  void listBookkeeping() {
    Scene scene;
    QWidget* second = new QWidget(&scene.container);
    AnchorObjectList list;
    // IndexOf is 1-based and returns 0 for a control not in the list, here because the list is
    // empty.
    QCOMPARE(list.IndexOf(scene.control), 0);  // empty list
    // Item adds an entry the first time a control is asked for and returns the same entry after
    // that.
    AnchorObject& first = list.Item(scene.control);
    QCOMPARE(&list.Item(scene.control), &first);  // the same entry again
    QCOMPARE(list.Count(), 1);
    list.Item(second);
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.IndexOf(scene.control), 1);
    QCOMPARE(list.IndexOf(second), 2);
    QCOMPARE(list.IndexOf(&scene.container), 0);
    // Removing shifts later entries down by one; removing a control that is not listed changes
    // nothing.
    list.Remove(scene.control);
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.IndexOf(second), 1);
    list.Remove(scene.control);  // not there: nothing changes
    QCOMPARE(list.Count(), 1);
  }

  void settingAllAnchorsOffStopsEveryMove() {
    Scene scene;
    AnchorObjectList list;
    list.Item(scene.control).SetAnchors(1, 1);
    // SetAnchors with no arguments turns off every entry's anchors, so the later resize moves
    // nothing.
    list.SetAnchors();
    scene.container.resize(700, 700);
    list.DoAnchors();
    QCOMPARE(scene.control->geometry(), QRect(20, 30, 100, 50));
  }

  // No Form is set, so DoAnchors is called by hand. The control moves to 500 - 380 = 120. The
  // second widget stretches to 400 - (300 - 40) = 140.
  void withoutAWindowEveryEntryStillRuns() {
    Scene scene;
    QWidget* second = new QWidget(&scene.container);
    second->setGeometry(0, 0, 40, 40);
    AnchorObjectList list;
    list.Item(scene.control).SetAnchors(1, 0);
    list.Item(second).SetAnchors(0, 2);
    scene.container.resize(500, 400);
    list.DoAnchors();
    QCOMPARE(scene.control->x(), 120);
    QCOMPARE(second->height(), 140);
  }

  void theWindowsResizesRunTheLayoutAndRedrawingComesBack() {
    Scene scene;
    AnchorObjectList list;
    list.Item(scene.control).SetAnchors(1, 1);
    // Registering the container as Form makes its resizes run the layout; QTRY waits for the
    // relayout, which follows the resize event.
    list.Form(&scene.container);
    QCOMPARE(list.Form(), &scene.container);
    scene.container.show();
    scene.container.resize(450, 320);
    // The container grew by 50 across and 20 down, so the control moves to (20 + 50, 30 + 20).
    QTRY_COMPARE(scene.control->pos(), QPoint(70, 50));
    // Updates must be enabled again once the relayout has run.
    QVERIFY(scene.container.updatesEnabled());
  }

  // The main window at its design size and larger and smaller: fixed widths
  // stay, the verse frame and view follow, the buttons keep to the corner.
  void mainWindowFollowsItsSize() {
    test::ReaderFolder reader;
    test::ScriptedPrompter prompter;
    test::FakeViews views;
    frmQuran window(reader.folder, prompter, views.factory());
    window.Start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Twips convert through the screen's logical DPI, so expected pixel widths are computed at the
    // same DPI.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QWidget* client = window.centralWidget();
    const int frame1Width = window.Frame1->width();
    QCOMPARE(frame1Width, TwipsToPixels(3135, dpi));
    // Offsets measured at the design size, compared again after each resize.
    const QPoint buttonFromCorner =
        QPoint(client->width(), client->height()) - window.quran->Command7->pos();
    const QSize viewDifference = client->size() - window.quran->WebBrowser1->size();
    const int treeBottomGap =
        window.SSTab1->height() - window.quran->TreeView1->geometry().bottom();

    // One growth and one shrink, both above the least size.
    for (const QSize delta : {QSize(300, 200), QSize(-150, -100)}) {
      window.resize(window.size() + delta);
      // QTRY waits until the resize has been laid out before the other checks run.
      QTRY_COMPARE(client->size() - window.quran->WebBrowser1->size(), viewDifference);
      QCOMPARE(window.Frame1->width(), frame1Width);
      QCOMPARE(window.SSTab1->width(), TwipsToPixels(2985, dpi));
      QCOMPARE(window.quran->TreeView1->width(), TwipsToPixels(2625, dpi));
      QCOMPARE(QPoint(client->width(), client->height()) - window.quran->Command7->pos(),
               buttonFromCorner);
      QCOMPARE(window.SSTab1->height() - window.quran->TreeView1->geometry().bottom(),
               treeBottomGap);
      // The go-to controls stay below the tree.
      QVERIFY(window.quran->Label5->y() > window.quran->TreeView1->geometry().bottom());
    }
    // Far too small: the window stops at a size where no control covers another.
    window.resize(400, 300);
    // A request below the least size stops at kLeastClientWidth by kLeastClientHeight twips,
    // converted to pixels.
    QTRY_COMPARE(client->size(), QSize(TwipsToPixels(kLeastClientWidth, dpi),
                                       TwipsToPixels(kLeastClientHeight, dpi)));
    // Maps a widget's rectangle into client coordinates, so widgets with different parents can be
    // compared.
    const auto inClient = [client](const QWidget* w) {
      return QRect(w->mapTo(client, QPoint(0, 0)), w->size());
    };
    QuranTab& quran = *window.quran;
    const QWidget* bottomRow[] = {quran.Label1,   quran.Command2, quran.Command3, quran.Command4,
                                  quran.Command5, quran.Command6, quran.Command7};
    const QWidget* navigator[] = {quran.TreeView1, quran.Label5, quran.Combo1, quran.Text1,
                                  quran.Command1};
    // Each bottom-row control must lie inside the client, clear of both frames and of every other
    // bottom-row control.
    for (const QWidget* a : bottomRow) {
      QVERIFY2(client->rect().contains(inClient(a)), qPrintable(a->objectName()));
      QVERIFY2(!inClient(a).intersects(inClient(window.Frame1)), qPrintable(a->objectName()));
      QVERIFY2(!inClient(a).intersects(inClient(quran.Frame2)), qPrintable(a->objectName()));
      for (const QWidget* b : bottomRow)
        QVERIFY2(a == b || !inClient(a).intersects(inClient(b)), qPrintable(a->objectName()));
    }
    // Each navigator control must lie inside Frame1 and overlap no other navigator control.
    for (const QWidget* a : navigator) {
      QVERIFY2(inClient(window.Frame1).contains(inClient(a)), qPrintable(a->objectName()));
      for (const QWidget* b : navigator)
        QVERIFY2(a == b || !inClient(a).intersects(inClient(b)), qPrintable(a->objectName()));
    }
    // Even at the least size, the view keeps at least 1755 twips of width.
    QVERIFY(quran.WebBrowser1->width() >= TwipsToPixels(1755, dpi));
    // Even there, the longest path a navigator can name shows whole.
    for (const VerseTree* tree : {quran.TreeView1, quran.TreeView5}) {
      for (const TreeNodeData& node : tree->Nodes()) {
        if (!IsVerseKey(node.key)) continue;
        quran.Label1->setText(QString::fromStdString(NavigationLabel(tree->Nodes(), node.key)));
        QVERIFY2(QFontMetrics(quran.Label1->font()).horizontalAdvance(quran.Label1->text()) <=
                     quran.Label1->contentsRect().width(),
                 qPrintable(quran.Label1->text()));
      }
    }
  }
};

QALAMORA_UI_TEST_MAIN(AnchoredLayoutTest)
#include "anchored_layout_test.moc"
