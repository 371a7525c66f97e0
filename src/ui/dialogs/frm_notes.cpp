/*
 * Shows and edits the notes of one item key stored in the program folder. The constructor builds
 * the note list, an input box and the Add, Delete and Close buttons, then fills the list with
 * LoadNotes. AddNote and DeleteNote write through the notes records and then reload the whole list
 * from the folder; AddNote reloads only after a saved note. Each list row keeps its note key in
 * Qt::UserRole, and DeleteNote reads it back.
 */
#include "ui/dialogs/frm_notes.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "records/notes.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"

namespace qalamora {
namespace {

// The window's own messages; the notes records hand out the rest.
const Notice kNoteNotKept{"The note holds a character the program cannot keep.", "Notes",
                          NoticeIcon::Exclamation};
const Notice kDeleteNoteQuestion{"Are you sure to remove the selected note?", "Delete",
                                 NoticeIcon::Question};

}  // namespace

frmNotes::frmNotes(const ProgramFolder& folder, Prompter& prompter, std::string item,
                   const QString& label, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter), item_(std::move(item)) {
  setObjectName(QStringLiteral("frmNotes"));
  // The label is trimmed so that padding around it does not show after "Notes - ".
  setWindowTitle(QStringLiteral("Notes - ") + label.trimmed());
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setWordWrap(true);
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Command1 = new QPushButton(QStringLiteral("&Add"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("&Delete"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command3 = new QPushButton(QStringLiteral("&Close"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(List1, 2);
  layout->addWidget(Text1, 1);
  layout->addLayout(buttons);
  resize(520, 420);
  connect(Command1, &QPushButton::clicked, this, &frmNotes::AddNote);
  connect(Command2, &QPushButton::clicked, this, &frmNotes::DeleteNote);
  connect(Command3, &QPushButton::clicked, this, &QDialog::accept);
  // The list is loaded last, once the widgets exist.
  LoadNotes();
}

void frmNotes::LoadNotes() {
  // The list is cleared first so a reload never doubles the rows.
  List1->clear();
  for (const NoteRow& note : NotesOf(folder_, item_)) {
    auto* row = new QListWidgetItem(ToQString(note.text), List1);
    row->setData(Qt::UserRole, ToQString(note.key));
  }
}

void frmNotes::AddNote() {
  // ToProgramText gives nothing when the text holds a character it cannot convert; that case is
  // refused here with the window's own message. Empty text is not refused here, and the result of
  // AddNote decides what happens to it.
  const std::optional<std::string> text = ToProgramText(Text1->toPlainText());
  if (!text) {
    ShowNotice(prompter_, kNoteNotKept);
    return;
  }
  // The qualified name calls the records function, not this member of the same name.
  const NoteResult result = qalamora::AddNote(folder_, item_, *text);
  if (!result.saved) {
    ShowNotice(prompter_, result.notice);
    return;
  }
  // The box is cleared only after a saved note, so refused text stays there to be edited.
  Text1->clear();
  LoadNotes();
}

void frmNotes::DeleteNote() {
  QListWidgetItem* row = List1->currentItem();
  if (!row) return;
  if (ShowNotice(prompter_, kDeleteNoteQuestion) != PromptAnswer::Yes) return;
  // The key comes from the row's stored data, not its shown text; the result of the delete is not
  // looked at, and the reload shows what the folder holds.
  qalamora::DeleteNote(folder_, item_, ToProgramTextMarked(row->data(Qt::UserRole).toString()));
  LoadNotes();
}

}  // namespace qalamora
