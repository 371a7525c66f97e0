// Lists worked from the keyboard: a key that moves the current row chooses it,
// Enter opens it, other keys (Escape) still reach the window.
#include "ui/widgets/keyboard_choice.h"

#include <QDialog>
#include <QListWidget>
#include <QVBoxLayout>

#include "support/ui_test_main.h"

using namespace qalamora;

// Each slot builds its own Window, so no log, rows or focus carry over from one case to the next.
class KeyboardChoiceTest : public QObject {
  Q_OBJECT

 private:
  // A shown dialog holding a three-row list wired through ActOnKeys; both callbacks append to log,
  // so a case reads what happened as strings such as "choose two" or "open three".
  struct Window {
    Window() {
      list = new QListWidget(&dialog);
      (new QVBoxLayout(&dialog))->addWidget(list);
      list->addItems({"one", "two", "three"});
      // The first callback is the one the cases expect from keys that move the current row, and
      // the second the one they expect from Return or keypad Enter.
      ActOnKeys(
          *list, [this](const QModelIndex& i) { log << "choose " + i.data().toString(); },
          [this](const QModelIndex& i) { log << "open " + i.data().toString(); });
      dialog.show();
      // Focus goes to the list so that it is the dialog's focused widget when the key clicks
      // arrive.
      list->setFocus();
    }
    QDialog dialog;
    QListWidget* list;
    QStringList log;
  };

 private slots:
  // Each row gives the keys sent in order and the log they should leave. Up on row 0 moves
  // nowhere, so nothing is logged. Keypad Enter on row 0 opens "one" as Return would.
  void keysChooseAndOpen_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("down from the top") << QList<int>{Qt::Key_Down} << QStringList{"choose two"};
    QTest::newRow("end, then enter")
        << QList<int>{Qt::Key_End, Qt::Key_Return} << QStringList{"choose three", "open three"};
    QTest::newRow("up at the top moves nowhere") << QList<int>{Qt::Key_Up} << QStringList{};
    QTest::newRow("keypad enter") << QList<int>{Qt::Key_Enter} << QStringList{"open one"};
  }

  void keysChooseAndOpen() {
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, log);
    Window w;
    w.list->setCurrentRow(0);  // set by the program: not a choice
    // The data column holds plain ints, so each is cast back to Qt::Key before it is sent.
    for (int key : keys) QTest::keyClick(w.list, Qt::Key(key));
    QCOMPARE(w.log, log);
  }

  // After clear() no row is current, so Return has nothing to open, and the dialog staying visible
  // shows that the key did not close it either.
  void enterWithNoRowOpensNothingAndLeavesTheDialogOpen() {
    Window w;
    w.list->clear();
    QTest::keyClick(w.list, Qt::Key_Return);
    QVERIFY(w.log.isEmpty());
    QVERIFY(w.dialog.isVisible());
  }

  // Escape is not used by the list: it reaches the dialog, which hides, and no choose or open
  // entry is logged.
  void escapeStillClosesTheDialog() {
    Window w;
    w.list->setCurrentRow(0);
    QTest::keyClick(w.list, Qt::Key_Escape);
    QVERIFY(!w.dialog.isVisible());
    QVERIFY(w.log.isEmpty());
  }
};

QALAMORA_UI_TEST_MAIN(KeyboardChoiceTest)
#include "keyboard_choice_test.moc"
