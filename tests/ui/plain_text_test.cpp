// The reader's and the files' text in message boxes, prompts, captions and
// tips: shown as typed, never read as markup.
#include "ui/widgets/plain_text.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include "support/reader_window.h"
#include "support/ui_test_main.h"
#include "ui/widgets/fitted_label.h"
#include "ui/widgets/qt_prompter.h"

using namespace qalamora;

namespace {

const QString kMarkup = QStringLiteral("<h1>x</h1> & <b>y</b>");

// Every label of the dialog that shows `text`, with its format.
QList<Qt::TextFormat> FormatsShowing(const QDialog& dialog, const QString& text) {
  QList<Qt::TextFormat> formats;
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    if (label->text() == text) formats << label->textFormat();
  return formats;
}

}  // namespace

class PlainTextTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxesAndPromptsShowMarkupAsTyped() {
    test::DialogDriver driver;
    QList<Qt::TextFormat> message, prompt;
    driver.steps.push_back([&](QDialog& d) {
      message = FormatsShowing(d, kMarkup);
      return int(QMessageBox::Ok);
    });
    driver.steps.push_back([&](QDialog& d) {
      prompt = FormatsShowing(d, kMarkup);
      return int(QDialog::Rejected);
    });
    QtPrompter prompter;
    prompter.Message(kMarkup, QStringLiteral("Title"), PromptIcon::Information, PromptButtons::Ok);
    prompter.Input(kMarkup, QStringLiteral("Title"), QString());
    QCOMPARE(message, QList<Qt::TextFormat>{Qt::PlainText});
    QCOMPARE(prompt, QList<Qt::TextFormat>{Qt::PlainText});
  }

  void captionShowsMarkupAsTypedAndItsTipToo() {
    FittedLabel caption;
    caption.setText(kMarkup);
    QCOMPARE(caption.textFormat(), Qt::PlainText);
    // The tip is markup by force, with the text escaped into it.
    QVERIFY(caption.toolTip().contains(kMarkup.toHtmlEscaped()));
    QVERIFY(!caption.toolTip().contains(kMarkup));
    QCOMPARE(PlainToolTip(QString()), QString());
  }
};

QALAMORA_UI_TEST_MAIN(PlainTextTest)
#include "plain_text_test.moc"
