#pragma once
// The lists the verse search windows share: the texts and the surahs to
// search, with check boxes, and the result rows.
#include <vector>

#include "search/verse_search.h"

class QTreeWidget;

namespace qalamora {

// One node per text, none checked; the text id is the node's key.
void FillTextOptions(QTreeWidget& tree, const std::vector<SearchText>& texts);
// 114 nodes "root" + n, all checked.
void FillSurahScope(QTreeWidget& tree);
void SetAllChecked(QTreeWidget& tree, bool checked);

std::vector<SearchText> CheckedTexts(const QTreeWidget& tree);
std::vector<int> CheckedSurahs(const QTreeWidget& tree);
bool AnyChecked(const QTreeWidget& tree);

// A hit row with a check box; its key (text id # verse _ surah) in Qt::UserRole.
void AddSearchResult(QTreeWidget& list, const VerseHit& hit);

}  // namespace qalamora
