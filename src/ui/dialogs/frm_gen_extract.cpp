/*
 * Builds the extract window around an HTML view made by the given factory, with Print and Close
 * buttons and a pop-up menu holding the same Print action. Both Print routes call PrintExtract,
 * which prints through the view using the print template of the program folder.
 */
#include "ui/dialogs/frm_gen_extract.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "storage/shipped_pages.h"
#include "ui/widgets/button_row.h"

namespace qalamora {

frmGenExtract::frmGenExtract(const ProgramFolder& folder, const HtmlViewFactory& views,
                             QWidget* parent)
    : QDialog(parent), folder_(folder) {
  setObjectName(QStringLiteral("frmGenExtract"));
  setWindowTitle(QStringLiteral("Extract Page"));
  // The factory returns both the widget placed in the layout and the HtmlView used for printing;
  // view stays set from here on.
  const ViewParts page = views(this);
  WebBrowser1 = page.widget;
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  // A custom context-menu policy makes right-clicks raise customContextMenuRequested, which pops
  // up mnPopup at the click point mapped to screen coordinates.
  WebBrowser1->setContextMenuPolicy(Qt::CustomContextMenu);
  view = page.view;
  mnPopup = new QMenu(this);
  mnPopup->setObjectName(QStringLiteral("mnPopup"));
  mnMenuExtract = mnPopup->addAction(QStringLiteral("&Print..."));
  mnMenuExtract->setObjectName(QStringLiteral("mnMenuExtract"));
  Command1 = new QPushButton(QStringLiteral("&Print..."), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("&Close"), this);
  Command2->setObjectName(QStringLiteral("Command2"));

  auto* buttons = ButtonRow({Command1, Command2});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(WebBrowser1, 1);
  layout->addLayout(buttons);
  resize(760, 600);

  connect(WebBrowser1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { mnPopup->popup(WebBrowser1->mapToGlobal(at)); });
  connect(mnMenuExtract, &QAction::triggered, this, &frmGenExtract::PrintExtract);
  connect(Command1, &QPushButton::clicked, this, &frmGenExtract::PrintExtract);
  connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
}

void frmGenExtract::PrintExtract() { view->PrintWithTemplate(PrintTemplatePath(folder_)); }

}  // namespace qalamora
