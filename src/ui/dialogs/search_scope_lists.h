#pragma once
// The lists the verse search windows share: the texts and the surahs to
// search, with check boxes, and the result rows.
#include <QString>
#include <vector>

#include "search/verse_search.h"

class QTreeWidget;

namespace qalamora {

// The search button's caption when idle, and while a search runs (it then stops it).
inline const QString kSearchCaption = QStringLiteral("&Search");
inline const QString kStopCaption = QStringLiteral("&Stop");
inline const QString kLetterVariantsTip =
    QStringLiteral("Match plain alif, ha, ya and hamza for their variant letters");

// The text and surah lists without headers, and the hit list's columns.
void SetUpVerseSearchLists(QTreeWidget& texts, QTreeWidget& surahs, QTreeWidget& hits);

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
