/*
 * Builds the surah filter: one checkable top-level row per surah in surah order, and a Generate
 * button. Generate turns the ticked rows into a lookup with TickedLookup and hands it to
 * RunLookup. Only when RunLookup reports that it ran does Generate show a notice, call
 * ShowLookupTab and close the dialog.
 */
#include "ui/dialogs/frm_lookup_syntax.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "quran/surah_table.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"

namespace qalamora {
namespace {

const Notice kFilterDone{"The selected surah has been lookup into your lookup result.",
                         "Filter Done", NoticeIcon::Information};

}  // namespace

frmLookupSyntax::frmLookupSyntax(Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
  setObjectName(QStringLiteral("frmLookupSyntax"));
  setWindowTitle(QStringLiteral("Filter Surah in Quran"));
  TreeView1 = new QTreeWidget(this);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  TreeView1->setRootIsDecorated(false);
  for (int surah = 1; surah <= 114; ++surah) {
    auto* item = new QTreeWidgetItem(
        TreeView1, {QStringLiteral("%1- Surah ").arg(surah) + ToQString(SurahName(surah))});
    // Each row also stores "root" and its surah number in Qt::UserRole, but TickedLookup does not
    // read it and takes the surah from the row index instead.
    item->setData(0, Qt::UserRole, QStringLiteral("root%1").arg(surah));
    item->setCheckState(0, Qt::Unchecked);
  }
  Command1 = new QPushButton(QStringLiteral("&Generate"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TreeView1, 1);
  layout->addWidget(Command1, 0, Qt::AlignRight);
  resize(320, 480);
  connect(Command1, &QPushButton::clicked, this, &frmLookupSyntax::Generate);
}

std::string frmLookupSyntax::TickedLookup() const {
  std::string text;
  for (int row = 0; row < TreeView1->topLevelItemCount(); ++row) {
    if (TreeView1->topLevelItem(row)->checkState(0) != Qt::Checked) continue;
    // Rows were added from surah 1 upward, so row 0 is surah 1.
    const int surah = row + 1;
    if (!text.empty()) text += ';';
    // Each ticked surah covers all of its verses: with surahs 1 and 3 ticked and verse counts of 7
    // and 200, the text is "1-7:1;1-200:3".
    text += "1-" + std::to_string(SurahVerseCount(surah)) + ":" + std::to_string(surah);
  }
  return text;
}

void frmLookupSyntax::Generate() {
  // Nothing ticked runs an empty box, which says so; the dialog stays for a choice.
  if (!RunLookup || !RunLookup(TickedLookup())) return;
  // Reached only after RunLookup returned true, so a refused lookup shows no notice and leaves the
  // dialog open.
  ShowNotice(prompter_, kFilterDone);
  if (ShowLookupTab) ShowLookupTab();
  accept();
}

}  // namespace qalamora
