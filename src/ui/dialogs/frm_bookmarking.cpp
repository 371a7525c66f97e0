/*
 * Builds the tag dialog for one item: a prompt, a caption box, and Save and Cancel buttons.
 * eventFilter checks typing key by key and refuses characters that TagCharAllowed rejects. Save
 * then converts the whole caption, passes it with today's date to SaveTag, and shows the notice
 * the core returns.
 */
#include "ui/dialogs/frm_bookmarking.h"

#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "records/tags.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/record_date.h"

namespace qalamora {

frmBookmarking::frmBookmarking(const ProgramFolder& folder, Prompter& prompter, std::string item,
                               QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter), item_(std::move(item)) {
  setObjectName(QStringLiteral("frmBookmarking"));
  setWindowTitle(QStringLiteral("Content Mark"));
  Label1 = Plain(new QLabel(ToQString(TagPrompt(folder_, item_)), this));
  // Items starting with "*" are hadiths, and their label is added to the title.
  if (item_.starts_with('*'))
    setWindowTitle(QStringLiteral("Content Mark - ") + ToQString(TagItemLabel(folder_, item_)));
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  // The box stops input at kTagCaptionMax characters before any other check runs.
  Text1->setMaxLength(static_cast<int>(kTagCaptionMax));
  Text1->installEventFilter(this);
  Command1 = new QPushButton(QStringLiteral("&Save"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  auto* buttons = ButtonRow({Command1, Command2});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Text1);
  layout->addLayout(buttons);
  setMinimumWidth(420);

  connect(Command1, &QPushButton::clicked, this, &frmBookmarking::Save);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmBookmarking::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses in the caption box are examined; each code point of the typed text is
  // checked, and the first printable one that is not allowed shows the notice and swallows the
  // whole key press.
  if (watched != Text1 || event->type() != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  const QString typed = static_cast<QKeyEvent*>(event)->text();
  // Keys that edit or move (Delete, Tab, Enter) type no character.
  for (const uint c : typed.toUcs4()) {
    if (TagCharAllowed(c) || !QChar::isPrint(c)) continue;
    ShowNotice(prompter_, kRestrictedChar);
    return true;  // the character is dropped
  }
  return QDialog::eventFilter(watched, event);
}

void frmBookmarking::Save() {
  // A pasted caption did not pass the typing rule; the code page and the file's
  // own limits are checked here and in the core.
  const std::optional<std::string> caption = ToProgramText(Text1->text());
  // A caption that ToProgramText cannot convert shows the same notice as a refused key and saves
  // nothing.
  if (!caption) {
    ShowNotice(prompter_, kRestrictedChar);
    return;
  }
  const std::string today = RecordDate(QDate::currentDate());
  const TagSaveResult result = SaveTag(folder_, item_, *caption, today);
  ShowNotice(prompter_, result.notice);
  // When SaveTag refuses, the dialog stays open with the caption so the reader can change it.
  if (result.saved) accept();
}

}  // namespace qalamora
