/*
 * Builds the single-book search panel: a book list with a multi-search switch beside a chapter
 * list with a select-all switch, the chapter side taking twice the book side's share of the width.
 * Clicking a book, or acting on it through the keys, makes it current unless multi-search is on,
 * titles the chapter frame with its name and refills the chapter list from the program folder with
 * unchecked boxes. Turning multi-search on moves the check boxes to the books and disables the
 * chapter side. Problem and CheckedChapters read this state before a search, and both depend on
 * currentBook_, which only CreateChapterList sets.
 */
#include "ui/dialogs/single_book_picker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/dialogs/hadith_book_lists.h"
#include "ui/dialogs/hadith_search_messages.h"
#include "ui/dialogs/search_scope_lists.h"
#include "ui/widgets/keyboard_choice.h"
#include "ui/widgets/mnemonic_check.h"
#include "ui/widgets/named.h"

namespace qalamora {
namespace {

// Only top-level nodes are touched. Turning on adds the user-checkable flag and starts every node
// unchecked. Turning off drops the flag and clears the check-state data as well, so the box
// disappears instead of staying drawn.
void SetCheckable(QTreeWidget& tree, bool on) {
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = tree.topLevelItem(i);
    if (on) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(0, Qt::Unchecked);
    } else {
      item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
      item->setData(0, Qt::CheckStateRole, QVariant());
    }
  }
}

}  // namespace

SingleBookPicker::SingleBookPicker(const ProgramFolder& folder, QWidget* parent)
    : QGroupBox(QStringLiteral("Single Book Search"), parent), folder_(folder) {
  setObjectName(QStringLiteral("fraSingle"));
  fraBooks = Named(new QGroupBox(QStringLiteral("Select Sufran"), this), "fraBooks");
  TreeView1 = BookList(fraBooks, "TreeView1");
  chkMulti = Named(new QCheckBox(QStringLiteral("&Enable Multi-Search"), fraBooks), "chkMulti");
  ActOnMnemonic(chkMulti);
  fraChapters = Named(new QGroupBox(QStringLiteral("Available Chapters"), this), "fraChapters");
  TreeView2 = BookList(fraChapters, "TreeView2");
  chkAll = Named(new QCheckBox(QStringLiteral("Select &All"), fraChapters), "chkAll");
  ActOnMnemonic(chkAll);

  auto* booksLayout = new QVBoxLayout(fraBooks);
  booksLayout->addWidget(TreeView1, 1);
  booksLayout->addWidget(chkMulti);
  auto* chaptersLayout = new QVBoxLayout(fraChapters);
  chaptersLayout->addWidget(TreeView2, 1);
  chaptersLayout->addWidget(chkAll);
  // The chapter frame takes the clicked book's name as title: the columns keep
  // their share of the width rather than follow the title's length.
  for (QGroupBox* frame : {fraBooks, fraChapters})
    frame->setSizePolicy(QSizePolicy::Ignored, frame->sizePolicy().verticalPolicy());
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(fraBooks, 1);
  layout->addWidget(fraChapters, 2);

  // A mouse click and the activation handed to ActOnKeys both go through ChooseBook, so the
  // keyboard reaches the same chapter list.
  connect(TreeView1, &QTreeWidget::itemClicked, this, &SingleBookPicker::ChooseBook);
  ActOnKeys(*TreeView1,
            [this](const QModelIndex& book) { ChooseBook(TreeView1->itemFromIndex(book)); }, {});
  connect(chkMulti, &QCheckBox::clicked, this, &SingleBookPicker::MultiSearchClicked);
  // Select All acts only on the chapters listed at the moment of the click.
  connect(chkAll, &QCheckBox::clicked, this,
          [this](bool checked) { SetAllChecked(*TreeView2, checked); });
}

void SingleBookPicker::LoadKitab() { FillBooks(*TreeView1, folder_); }

void SingleBookPicker::ChooseBook(QTreeWidgetItem* book) {
  // In multi-search a click leaves the chapter list, the frame title and currentBook_ as they
  // were.
  if (chkMulti->isChecked()) return;
  fraChapters->setTitle(book->text(0));
  // CreateChapterList reads the tree's current item, not an argument, so the clicked book has to
  // be made current first.
  TreeView1->setCurrentItem(book);
  CreateChapterList();
}

void SingleBookPicker::CreateChapterList() {
  const QTreeWidgetItem* book = TreeView1->currentItem();
  if (!book) return;
  // Drops the first four characters of the book node's key to get the id passed to BookChapters
  // and stored in every HadithChapter. A key shorter than four characters would throw
  // std::out_of_range.
  currentBook_ = KeyOf(*book).substr(4);
  // Clearing first means each chosen book replaces the chapters instead of adding to them.
  TreeView2->clear();
  for (const HadithChapter& chapter : BookChapters(folder_, currentBook_))
    Node(*TreeView2, "chap_" + chapter.kitabEntry, chapter.title);
  // The boxes are added after filling, so every chapter of a newly chosen book starts unchecked.
  SetCheckable(*TreeView2, true);
}

void SingleBookPicker::MultiSearchClicked(bool checked) {
  // Each time multi-search is turned on, every book starts unchecked again, and turning it off
  // wipes the books' check marks.
  SetCheckable(*TreeView1, checked);
  for (QWidget* widget : {static_cast<QWidget*>(TreeView2), static_cast<QWidget*>(fraChapters),
                          static_cast<QWidget*>(chkAll)})
    widget->setEnabled(!checked);
}

void SingleBookPicker::SetChoosing(bool on) {
  fraBooks->setEnabled(on);
  TreeView1->setEnabled(on);
  // The chapter side comes back only when multi-search is off, so ending a search does not reopen
  // a chapter list that multi-search disabled.
  const bool chapters = on && !chkMulti->isChecked();
  for (QWidget* widget : {static_cast<QWidget*>(fraChapters), static_cast<QWidget*>(TreeView2),
                          static_cast<QWidget*>(chkAll)})
    widget->setEnabled(chapters);
}

// Unlike SetChoosing, this ignores multi-search and leaves chkMulti itself untouched.
void SingleBookPicker::SetPickingEnabled(bool on) {
  for (QWidget* widget : {static_cast<QWidget*>(fraBooks), static_cast<QWidget*>(fraChapters),
                          static_cast<QWidget*>(TreeView1), static_cast<QWidget*>(TreeView2),
                          static_cast<QWidget*>(chkAll)})
    widget->setEnabled(on);
}

std::optional<Notice> SingleBookPicker::Problem() const {
  if (chkMulti->isChecked()) {
    // An empty book list passes; only a filled list with nothing checked is reported.
    if (TreeView1->topLevelItemCount() > 0 && !AnyChecked(*TreeView1))
      return hadith_search_messages::kSelectKitab;
    return std::nullopt;
  }
  // currentBook_ stays empty until a book is chosen in single mode, and toggling multi-search does
  // not reset it.
  if (currentBook_.empty()) return hadith_search_messages::kNoKitabSelected;
  if (TreeView2->topLevelItemCount() > 0 && !AnyChecked(*TreeView2))
    return hadith_search_messages::kSelectChapter;
  return std::nullopt;
}

std::vector<HadithChapter> SingleBookPicker::CheckedChapters() const {
  std::vector<HadithChapter> chapters;
  if (chkMulti->isChecked()) return chapters;
  for (int i = 0; i < TreeView2->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* node = TreeView2->topLevelItem(i);
    if (node->checkState(0) != Qt::Checked) continue;
    // The title is read from kTitleRole as bytes into std::string, not from the node's displayed
    // text.
    chapters.push_back({currentBook_, KeyOf(*node).substr(5),
                        node->data(0, kTitleRole).toByteArray().toStdString()});
  }
  return chapters;
}

}  // namespace qalamora
