/*
 * Three lists build a multi-book chapter selection. Clicking or keying a book in TreeView3
 * retitles the middle frame and lists that book's chapters in TreeView4. Double-clicking or keying
 * a chapter asks, then copies it into TreeView5 unless its key is already there, and TreeView5's
 * context menu removes the current node after a question. Chapter keys are the book number, an
 * underscore and the chapter's kitab entry, so the same chapter of two books stays distinct.
 * LoadKitab has to fill TreeView3 before any book can be picked, and SelectedChapters turns
 * TreeView5's keys into chapters in list order.
 */
#include "ui/dialogs/merged_chapter_picker.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/dialogs/hadith_book_lists.h"
#include "ui/dialogs/hadith_search_messages.h"
#include "ui/widgets/keyboard_choice.h"
#include "ui/widgets/mnemonic_check.h"
#include "ui/widgets/named.h"
#include "ui/widgets/prompter.h"

namespace qalamora {
namespace {

// A "Chapter List" node keeps its book's title for the "Selected Chapters" node.
constexpr int kBookRole = Qt::UserRole + 2;

// The frame's caption becomes a book's title: the frame widens to show it
// whole, up to half the row of lists; a longer title is elided and shown whole
// on hover.
void FitTitle(QGroupBox& frame, const QString& title, int room) {
  frame.setToolTip(title);
  frame.setTitle(title);
  // need is the width the frame asks for with the whole title, and most caps it at half of room;
  // with room 800 and need 520, most is 400, so the title is elided and the minimum width becomes
  // 400.
  const int need = frame.minimumSizeHint().width(), most = room / 2;
  if (need > most) {
    // What the style adds around the title.
    const int around = need - frame.fontMetrics().horizontalAdvance(title + QLatin1Char(' '));
    frame.setTitle(frame.fontMetrics().elidedText(title, Qt::ElideRight, most - around));
  }
  frame.setMinimumWidth(std::min(need, most));
}

}  // namespace

MergedChapterPicker::MergedChapterPicker(const ProgramFolder& folder, Prompter& prompter,
                                         QWidget* parent)
    : QGroupBox(QStringLiteral("Merged Search (multi-book)"), parent),
      folder_(folder),
      prompter_(prompter) {
  setObjectName(QStringLiteral("fraMerge"));
  fraMergeBooks = Named(new QGroupBox(QStringLiteral("Available Sufran"), this), "fraMergeBooks");
  TreeView3 = BookList(fraMergeBooks, "TreeView3");
  fraMergeChapters = Named(new QGroupBox(QStringLiteral("Chapter List"), this), "fraMergeChapters");
  TreeView4 = BookList(fraMergeChapters, "TreeView4");
  fraSelected = Named(new QGroupBox(QStringLiteral("Selected Chapters"), this), "fraSelected");
  TreeView5 = BookList(fraSelected, "TreeView5");
  chkMerge = Named(new QCheckBox(QStringLiteral("Enable &Merge Search"), this), "chkMerge");
  ActOnMnemonic(chkMerge);
  mnPopup = new QMenu(this);
  mnRemove = mnPopup->addAction(QStringLiteral("Remove"));
  mnRemove->setObjectName(QStringLiteral("mnRemove"));
  TreeView5->setContextMenuPolicy(Qt::CustomContextMenu);

  auto* lists = new QHBoxLayout;
  for (QGroupBox* frame : {fraMergeBooks, fraMergeChapters, fraSelected}) {
    // "Chapter List" takes the clicked book's name as title.
    frame->setSizePolicy(QSizePolicy::Ignored, frame->sizePolicy().verticalPolicy());
    auto* frameLayout = new QVBoxLayout(frame);
    // Each frame holds exactly one tree, made by BookList as its child, so findChild returns that
    // tree.
    frameLayout->addWidget(frame->findChild<QTreeWidget*>());
    lists->addWidget(frame, 1);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addWidget(chkMerge);

  const auto chooseBook = [this](QTreeWidgetItem* book) {
    FitTitle(*fraMergeChapters, book->text(0), contentsRect().width());
    // Making the book current matters for clicks too, since CreateChapterList4Merge reads the
    // current item rather than the clicked one.
    TreeView3->setCurrentItem(book);
    CreateChapterList4Merge();
  };
  connect(TreeView3, &QTreeWidget::itemClicked, this, chooseBook);
  // The keyboard path on a book reaches the same chooseBook as a click.
  ActOnKeys(
      *TreeView3,
      [this, chooseBook](const QModelIndex& book) { chooseBook(TreeView3->itemFromIndex(book)); },
      {});
  connect(TreeView4, &QTreeWidget::itemDoubleClicked, this, &MergedChapterPicker::AddChapter);
  ActOnKeys(*TreeView4, {},
            [this](const QModelIndex& chapter) { AddChapter(TreeView4->itemFromIndex(chapter)); });
  connect(TreeView5, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // A right-click on a node makes it current so Remove acts on it; on empty space the current
    // node stays as it was.
    if (QTreeWidgetItem* node = TreeView5->itemAt(at)) TreeView5->setCurrentItem(node);
    mnPopup->popup(TreeView5->viewport()->mapToGlobal(at));
  });
  connect(mnRemove, &QAction::triggered, this, &MergedChapterPicker::RemoveChapter);
}

void MergedChapterPicker::LoadKitab() { FillBooks(*TreeView3, folder_); }

void MergedChapterPicker::CreateChapterList4Merge() {
  const QTreeWidgetItem* book = TreeView3->currentItem();
  if (!book) return;
  // substr(4) drops the "kit_" prefix FillBooks put in each book key.
  const std::string number = KeyOf(*book).substr(4);
  TreeView4->clear();
  for (const HadithChapter& chapter : BookChapters(folder_, number))
    Node(*TreeView4, number + "_" + chapter.kitabEntry, chapter.title)
        ->setData(0, kBookRole, book->text(0));
}

void MergedChapterPicker::AddChapter(QTreeWidgetItem* chapter) {
  if (!chapter) return;
  if (!prompter_.Ask(hadith_search_messages::AddChapterQuestion(chapter->text(0)),
                     hadith_search_messages::AddChapterTitle()))
    return;
  const std::string key = KeyOf(*chapter);
  // Duplicates are found by key, not by text, and only after the reader has confirmed the add.
  for (int i = 0; i < TreeView5->topLevelItemCount(); ++i)
    if (KeyOf(*TreeView5->topLevelItem(i)) == key) {
      prompter_.Message(
          QStringLiteral("The selected chapter was already found in the 'Selected Chapter'"),
          QString(), PromptIcon::None, PromptButtons::Ok);
      return;
    }
  // The label is the chapter's title followed by its book's title in parentheses, so equal chapter
  // names from two books can be told apart.
  auto* node = new QTreeWidgetItem(
      TreeView5, {chapter->text(0) + QStringLiteral(" (") + chapter->data(0, kBookRole).toString() +
                  QStringLiteral(")")});
  node->setData(0, Qt::UserRole, QByteArray::fromStdString(key));
  node->setToolTip(0, node->text(0));
}

void MergedChapterPicker::RemoveChapter() {
  QTreeWidgetItem* node = TreeView5->currentItem();
  if (!node) return;
  if (!prompter_.Ask(hadith_search_messages::RemoveChapterQuestion(node->text(0)),
                     hadith_search_messages::RemoveChapterTitle()))
    return;
  // Deleting a QTreeWidgetItem also takes it out of its tree.
  delete node;
}

void MergedChapterPicker::SetListsEnabled(bool on) {
  // chkMerge is not in the list, so it stays usable while the lists are off.
  for (QWidget* widget :
       {static_cast<QWidget*>(fraMergeBooks), static_cast<QWidget*>(fraMergeChapters),
        static_cast<QWidget*>(fraSelected), static_cast<QWidget*>(TreeView3),
        static_cast<QWidget*>(TreeView4), static_cast<QWidget*>(TreeView5)})
    widget->setEnabled(on);
}

std::vector<HadithChapter> MergedChapterPicker::SelectedChapters() const {
  std::vector<HadithChapter> chapters;
  for (int i = 0; i < TreeView5->topLevelItemCount(); ++i)
    chapters.push_back(MergedChapter(folder_, KeyOf(*TreeView5->topLevelItem(i))));
  return chapters;
}

}  // namespace qalamora
