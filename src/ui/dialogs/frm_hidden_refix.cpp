/*
 * Shows one repair file's text in an editable monospace box under a label naming the lookup text,
 * and writes the edited text back when the button is pressed. The constructor notes whether the
 * loaded text used CR LF line ends; ReFix restores them before converting and writing, then
 * reports success or failure through the prompter.
 */
#include "ui/dialogs/frm_hidden_refix.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

frmHiddenRefix::frmHiddenRefix(const ProgramFolder& folder, Prompter& prompter,
                               const std::string& boxText, const RepairFile& file, QWidget* parent)
    : QDialog(parent),
      folder_(folder),
      prompter_(prompter),
      boxText_(boxText),
      crlf_(file.text.find("\r\n") != std::string::npos) {
  setObjectName(QStringLiteral("frmHiddenRefix"));
  setWindowTitle(QStringLiteral("Expert Repair"));
  Label1 = new QLabel(QStringLiteral("Altering - ") + ToQString(boxText), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Text1 = new QPlainTextEdit(ToQString(file.text), this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Command1 = new QPushButton(QStringLiteral("Re-Fix Command"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  // Nothing was read, so there is nothing to write back.
  Command1->setEnabled(file.readable);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Text1, 1);
  layout->addWidget(Command1, 0, Qt::AlignRight);
  resize(640, 480);
  connect(Command1, &QPushButton::clicked, this, &frmHiddenRefix::ReFix);
}

void frmHiddenRefix::ReFix() {
  QString edited = Text1->toPlainText();
  // Example: "a\nb" is written as "a\r\nb" when the file had CR LF; otherwise the line ends stay
  // LF.
  if (crlf_) edited.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const std::optional<std::string> text = ToProgramText(edited);
  // If the edited text cannot be converted, ToProgramText gives no value and the write is skipped,
  // so the failure notice is shown.
  const bool written = text && WriteRepairFile(folder_, boxText_, *text);
  ShowNotice(prompter_, written ? kRepairWritten : kRepairWriteFailed);
}

}  // namespace qalamora
