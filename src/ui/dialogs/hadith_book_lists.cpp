/*
 * Builds and fills the flat book and chapter lists of the hadith search. Each node carries its key
 * as bytes in Qt::UserRole and its title as bytes in kTitleRole, and KeyOf reads the key back the
 * same way.
 */
#include "ui/dialogs/hadith_book_lists.h"

#include <QGroupBox>
#include <QTreeWidget>
#include <vector>

#include "hadith/book_titles.h"
#include "ui/widgets/named.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

std::string KeyOf(const QTreeWidgetItem& item) {
  return item.data(0, Qt::UserRole).toByteArray().toStdString();
}

QTreeWidgetItem* Node(QTreeWidget& tree, const std::string& key, const std::string& text) {
  auto* item = new QTreeWidgetItem(&tree, {ToQString(text)});
  item->setData(0, Qt::UserRole, QByteArray::fromStdString(key));
  item->setData(0, kTitleRole, QByteArray::fromStdString(text));
  // Book and chapter names are often wider than their narrow lists.
  item->setToolTip(0, item->text(0));
  return item;
}

QTreeWidget* BookList(QGroupBox* frame, const char* name) {
  auto* tree = Named(new QTreeWidget(frame), name);
  tree->setHeaderHidden(true);
  tree->setRootIsDecorated(false);
  return tree;
}

void FillBooks(QTreeWidget& tree, const ProgramFolder& folder) {
  tree.clear();
  // Each key is "kit_" plus the book number; CreateChapterList4Merge strips those four characters
  // to get the number back.
  for (const LibraryBook& book : SearchableBooks(folder))
    Node(tree, "kit_" + book.number, book.title);
}

}  // namespace qalamora
