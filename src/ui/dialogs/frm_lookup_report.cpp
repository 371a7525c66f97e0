/*
 * Builds the lookup report: a wrapped note, a list with one row per log line, and a hint with a
 * run button that shows only when a verse-first rewrite of the query was given. Close ends the
 * dialog with accept and the run button with kRunVerseFirst, so the caller tells the two apart by
 * the result of exec.
 */
#include "ui/dialogs/frm_lookup_report.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/button_row.h"
#include "ui/widgets/named.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

FrmLookupReport::FrmLookupReport(const std::vector<std::string>& log, const std::string& verseFirst,
                                 QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FrmLookupReport"));
  setWindowTitle(QStringLiteral("Lookup Report"));
  Label1 = new QLabel(
      QStringLiteral("Lookup has been perform and recorded the following result. Please redefine "
                     "your Lookup Query and operators if it's contain errors."),
      this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  // Log lines keep their order; an empty log leaves the list empty.
  for (const std::string& line : log) List1->addItem(ToQString(line));
  const QString turned = ToQString(verseFirst);
  // The rewrite is shown twice, in the hint and on the button, for example "Did you mean 5:2?" and
  // "&Run 5:2".
  Label2 = Named(Plain(new QLabel(QStringLiteral("A reference is written verse:surah, the verse "
                                                 "first. Did you mean ") +
                                      turned + QStringLiteral("?"),
                                  this)),
                 "Label2");
  Label2->setWordWrap(true);
  Command2 = Named(new QPushButton(QStringLiteral("&Run ") + turned, this), "Command2");
  // The hint and button are always built and only hidden when verseFirst is empty, so neither
  // member is ever null.
  Label2->setVisible(!verseFirst.empty());
  Command2->setVisible(!verseFirst.empty());
  Command1 = Named(new QPushButton(QStringLiteral("&Close"), this), "Command1");
  Command1->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(List1, 1);
  layout->addWidget(Label2);
  layout->addLayout(ButtonRow({Command2, Command1}));
  resize(480, 320);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  // done with kRunVerseFirst, which is 2, differs from QDialog's Accepted (1) and Rejected (0), so
  // exec's result shows that the reader asked for the rewrite.
  connect(Command2, &QPushButton::clicked, this, [this] { done(kRunVerseFirst); });
}

}  // namespace qalamora
