/*
 * Builds the lookup editor: a query line and Lookup button above an HTML view that shows the
 * syntax page, beside a list of the 114 surahs and a numbered list of book titles read from the
 * program folder. Pressing the button or Enter in the query box calls Lookup, which hands the text
 * to RunLookup when it is set and then closes the dialog with accept. RunLookup is a public
 * member, so the caller assigns it after construction and before the dialog is shown.
 */
#include "ui/dialogs/frm_lookup.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "hadith/book_titles.h"
#include "quran/surah_table.h"
#include "storage/data_files.h"
#include "storage/program_folder.h"
#include "storage/shipped_pages.h"
#include "ui/widgets/program_text.h"

namespace qalamora {
namespace {}  // namespace

frmLookup::frmLookup(const ProgramFolder& folder, const HtmlViewFactory& views, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmLookup"));
  setWindowTitle(QStringLiteral("Lookup Editor"));
  Label1 = new QLabel(QStringLiteral("Insert your lookup query:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Command1 = new QPushButton(QStringLiteral("Lookup"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  // One factory call returns both the widget that goes into the layout and the view used later to
  // show the page.
  const ViewParts page = views(this);
  WebBrowser1 = page.widget;
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  view = page.view;
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List2 = new QListWidget(this);
  List2->setObjectName(QStringLiteral("List2"));

  // Surahs run from 1 to 114; each row reads like "2-" and the surah name, and keeps its surah
  // number in Qt::UserRole.
  for (int surah = 1; surah <= 114; ++surah) {
    auto* item =
        new QListWidgetItem(QStringLiteral("%1-").arg(surah) + ToQString(SurahName(surah)), List1);
    item->setData(Qt::UserRole, surah);
  }
  int book = 0;
  // Book rows start with "*" and count from 1 in the order the titles come, so the third title
  // reads "*3-" and its title; these rows store no data.
  for (const std::string& title : LookupEditorBookTitles(folder))
    List2->addItem(QStringLiteral("*%1-").arg(++book) + ToQString(title));

  // Columns 0 and 1 hold the label, query and page, and column 2 holds the two lists under their
  // captions; column 0 and row 2 stretch, so the page takes the spare room.
  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0, 1, 2);
  layout->addWidget(Text1, 1, 0);
  layout->addWidget(Command1, 1, 1);
  layout->addWidget(WebBrowser1, 2, 0, 3, 2);
  layout->addWidget(new QLabel(QStringLiteral("Surah Info"), this), 0, 2);
  layout->addWidget(List1, 1, 2, 2, 1);
  layout->addWidget(new QLabel(QStringLiteral("Hadith Kitab Info"), this), 3, 2);
  layout->addWidget(List2, 4, 2);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(2, 1);
  resize(820, 560);

  // A page delivered with the program; a folder without it shows an empty view.
  const std::string help = LookupTablePagePath(folder);
  if (FileExists(help)) view->ShowFile(help);
  // The button and Enter in the query box run the same slot.
  connect(Command1, &QPushButton::clicked, this, &frmLookup::Lookup);
  connect(Text1, &QLineEdit::returnPressed, this, &frmLookup::Lookup);
}

void frmLookup::Lookup() {
  // RunLookup is optional: without it the dialog still closes and the typed text is dropped.
  if (RunLookup) RunLookup(Text1->text());
  accept();
}

}  // namespace qalamora
