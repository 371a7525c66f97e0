/*
 * A help window that fills a contents tree from HelpContents, with bold chapter nodes and their
 * page entries as children, and shows pages in an HTML view through Companion. Each node keeps a
 * key in kKeyRole. Keys that IsHelpChapterKey recognises open nothing, so only page entries change
 * the view.
 */
#include "ui/dialogs/frm_help.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>

#include "help/help_contents.h"
#include "ui/widgets/program_text.h"

namespace qalamora {
namespace {

constexpr int kKeyRole = Qt::UserRole;

}  // namespace

frmHelp::frmHelp(const ProgramFolder& folder, const HtmlViewFactory& views, QWidget* parent)
    : QDialog(parent), folder_(folder) {
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(QStringLiteral("Qalamora Help"));
  TreeView1 = new QTreeWidget(this);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  const ViewParts page = views(this);
  WebBrowser1 = page.widget;
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  view_ = page.view;

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(TreeView1, 1);
  layout->addWidget(WebBrowser1, 3);
  resize(900, 600);

  // itemClicked and currentItemChanged both lead to NodeChosen, so clicking an item that is
  // already current still shows its page.
  connect(TreeView1, &QTreeWidget::itemClicked, this, &frmHelp::NodeChosen);
  // Moving through the contents with the keyboard shows the pages too.
  connect(TreeView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { NodeChosen(item); });
  CreateDirectory();
}

void frmHelp::CreateDirectory() {
  for (const HelpChapter& chapter : HelpContents(folder_)) {
    auto* node = new QTreeWidgetItem(TreeView1, {ToQString(chapter.title)});
    node->setData(0, kKeyRole, ToQString(chapter.key));
    QFont bold = node->font(0);
    bold.setBold(true);
    node->setFont(0, bold);
    for (const HelpPageEntry& entry : chapter.pages) {
      auto* child = new QTreeWidgetItem(node, {ToQString(entry.title)});
      child->setData(0, kKeyRole, ToQString(entry.file));
    }
    node->setExpanded(chapter.expanded);
  }
  // The start page is shown once the whole tree is built.
  Companion(folder_, kHelpStartPage, *view_);
}

void frmHelp::NodeChosen(QTreeWidgetItem* item) {
  // currentItemChanged can pass a null item, for example when the tree is cleared.
  if (!item) return;
  const std::string key = ToProgramTextMarked(item->data(0, kKeyRole).toString());
  if (IsHelpChapterKey(key)) return;
  Companion(folder_, key, *view_);
}

}  // namespace qalamora
