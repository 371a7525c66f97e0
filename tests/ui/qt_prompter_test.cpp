// The real message boxes, as the reader meets them.
#include "ui/widgets/qt_prompter.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "support/ui_test_main.h"
#include "ui/widgets/modal_runner.h"

using namespace qalamora;

class QtPrompterTest : public QObject {
  Q_OBJECT

 private slots:
  // An extract list of a long lookup is one run of text without a space.
  void aLongListNeverMakesTheBoxWiderThanTheScreen() {
    QString list;
    for (int verse = 1; verse <= 286; ++verse) list += QStringLiteral("2_%1;").arg(verse);
    list.chop(1);
    int width = 0;
    QString shown;
    SetModalDriver([&](QDialog& dialog) {
      dialog.show();
      width = dialog.frameGeometry().width();
      shown = static_cast<QMessageBox&>(dialog).text();
      dialog.reject();
      return int(QDialog::Rejected);
    });
    QtPrompter prompter;
    prompter.Message(list, QStringLiteral("Qalamora"), PromptIcon::None, PromptButtons::Ok);
    SetModalDriver({});
    QVERIFY(width > 0);
    QVERIFY2(width <= QGuiApplication::primaryScreen()->availableGeometry().width(),
             qPrintable(QString::number(width)));
    // What the reader reads is the list itself.
    QCOMPARE(shown.remove(QChar(0x200B)), list);
  }
};

QALAMORA_UI_TEST_MAIN(QtPrompterTest)
#include "qt_prompter_test.moc"
