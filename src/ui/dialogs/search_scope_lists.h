#pragma once
// The lists the verse search windows share: the texts and the surahs to
// search, with check boxes, and the result rows.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "search/verse_search.h"

class QLabel;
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

bool AnyChecked(const QTreeWidget& tree);

// Searches the checked texts in the checked surahs, a row per hit into `hits`
// (with a check box, its key text id # verse _ surah in Qt::UserRole), panels
// `where` and `found` running; `perHit` (may be empty) sees each hit as well.
SearchOutcome SearchCheckedIntoList(const ProgramFolder& folder, const std::string& query,
                                    const QTreeWidget& texts, const QTreeWidget& surahs,
                                    bool letterVariants, const bool& stop, QTreeWidget& hits,
                                    QLabel& where, QLabel& found,
                                    const std::function<void(const VerseHit&)>& perHit = {});

}  // namespace qalamora
