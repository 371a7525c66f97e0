/*
 * Builds the Hadith part's widgets: the book tree goes on the Hadith tab, and the bab tree and the
 * page view go into the shared verse frame. Clicks and keyboard choices in either tree go to the
 * same handlers. ShowOnFront decides which view the verse frame shows. The verse view comes back
 * whenever the tab leaves the front. The bab tree and page take its place only after a kitab has
 * been opened. PageOnFrontChanged is called only when that state really flips.
 */
#include "ui/main_window/hadith_tab.h"

#include <QGroupBox>

#include "ui/widgets/hadith_node_tree.h"
#include "ui/widgets/tab_frame.h"

namespace qalamora {

HadithTab::HadithTab(const ProgramFolder& folder, Prompter& prompter, const HtmlViewFactory& views,
                     TabFrame* tabs, int hadithTab, const SharedControls& shared)
    : QObject(tabs), folder_(folder), prompter_(prompter), views_(views), shared_(shared) {
  TreeView3 = new HadithNodeTree;
  TreeView3->setObjectName(QStringLiteral("TreeView3"));
  tabs->place(TreeView3, hadithTab);

  // The bab tree is a child of the verse frame, next to the page view, not of the tab.
  TreeView4 = new HadithNodeTree(shared_.pathFrame);
  TreeView4->setObjectName(QStringLiteral("TreeView4"));
  const ViewParts page = views(shared_.pathFrame);
  wowCHadith = page.widget;
  wowCHadith->setObjectName(QStringLiteral("wowCHadith"));
  wowCHadith->setContextMenuPolicy(Qt::CustomContextMenu);
  hadithView_ = page.view;
  // Starts hidden with the verse view showing; pageOnFront_ is already false, so no
  // PageOnFrontChanged call is made here.
  ShowPageControls(false);
  ConnectCommands();
}

void HadithTab::ConnectCommands() {
  connect(TreeView3, &QTreeWidget::itemClicked, this, &HadithTab::BookNodeClicked);
  // A node chosen with the keyboard runs the same handler as a click.
  connect(TreeView3, &HadithNodeTree::chosenByKeyboard, this, &HadithTab::BookNodeClicked);
  connect(TreeView3, &QTreeWidget::itemChanged, this, &HadithTab::KitabTitleEdited);
  connect(TreeView4, &QTreeWidget::itemClicked, this, &HadithTab::BabNodeClicked);
  connect(TreeView4, &HadithNodeTree::chosenByKeyboard, this, &HadithTab::BabNodeClicked);
}

void HadithTab::ShowPageControls(bool shown) {
  TreeView4->setVisible(shown);
  wowCHadith->setVisible(shown);
  shared_.verseView->setVisible(!shown);
  // The change is worked out before pageOnFront_ is overwritten. Calling ShowPageControls(false)
  // twice fires the callback at most once.
  const bool changed = shown != pageOnFront_;
  pageOnFront_ = shown;
  if (changed && PageOnFrontChanged) PageOnFrontChanged(shown);
}

void HadithTab::ShowOnFront(bool front) {
  if (!front) {
    ShowPageControls(false);
    return;
  }
  // Until a kitab is opened the verse view stays, as the reader left it.
  if (!kitabOpened_) return;
  ShowPageControls(true);
  SetSoftwareCaption();
}

}  // namespace qalamora
