#pragma once
// The lists of books and chapters the hadith search picks from: nodes keyed in
// Qt::UserRole, titled as bytes for the result rows.
#include <Qt>
#include <string>

class QGroupBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace qalamora {

class ProgramFolder;

// A node's title as the program's bytes, for the "Chapter" column.
inline constexpr int kTitleRole = Qt::UserRole + 1;

std::string KeyOf(const QTreeWidgetItem& item);
QTreeWidgetItem* Node(QTreeWidget& tree, const std::string& key, const std::string& text);
// A headerless flat list inside `frame`, named `name`.
QTreeWidget* BookList(QGroupBox* frame, const char* name);
// One node "kit_" + book number per book of the library, titled by the book.
void FillBooks(QTreeWidget& tree, const ProgramFolder& folder);

}  // namespace qalamora
