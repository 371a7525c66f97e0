// How the toolbar's buttons show: icons, text or both, as the reader chose.
#include <QToolBar>
#include <algorithm>

#include "ui/main_window/frm_quran.h"
#include "ui/widgets/prompter.h"

namespace qalamora {

void frmQuran::ShowToolbarButtons(ToolbarButtons look) {
  struct Look {
    ToolbarButtons look;
    Qt::ToolButtonStyle style;
    QAction* item;
  };
  // Text goes under the icon: beside it, sixteen buttons would not fit the
  // window's least width.
  const Look looks[] = {{ToolbarButtons::kIcons, Qt::ToolButtonIconOnly, mnToolbarIcons},
                        {ToolbarButtons::kText, Qt::ToolButtonTextOnly, mnToolbarText},
                        {ToolbarButtons::kBoth, Qt::ToolButtonTextUnderIcon, mnToolbarBoth}};
  for (const Look& row : looks) {
    if (row.look != look) continue;
    Toolbar1->setToolButtonStyle(row.style);
    row.item->setChecked(true);
  }
  // Never so narrow that the toolbar overflows: its pop-up would cover the tabs.
  setMinimumWidth(std::max(minimumSizeHint().width(), Toolbar1->sizeHint().width()));
}

void frmQuran::ChooseToolbarButtons(ToolbarButtons look) {
  ShowToolbarButtons(look);
  if (!SetToolbarButtons(folder_, look))
    prompter_.Warn(QStringLiteral("The toolbar's look could not be kept for the next start."),
                   QStringLiteral("Toolbar Buttons"));
}

}  // namespace qalamora
