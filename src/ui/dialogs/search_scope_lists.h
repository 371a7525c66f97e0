#pragma once
// The lists the verse search windows share: the texts and the surahs to
// search, with check boxes, and the result rows.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "notice.h"
#include "search/verse_search.h"

class QTreeWidget;

namespace qalamora {

class RunningSearchPanels;
class SearchRun;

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

// A search over no surah or no text would end with "0 result", which reads as
// "not in the Quran": the reader is told what to choose instead. Lists without
// nodes pass.
std::optional<Notice> UncheckedScopeProblem(const QTreeWidget& texts, const QTreeWidget& surahs,
                                            const Notice& noText);
inline const Notice kNoSurahChecked{"You need to select surah first.", "Select Surah",
                                    NoticeIcon::Information};

// Searches the checked texts in the checked surahs for `utf8Query`, a row per
// hit into the run's list (key text id # verse _ surah); `perHit` (may be
// empty) sees each hit as well.
SearchOutcome SearchCheckedIntoList(const ProgramFolder& folder, const std::string& utf8Query,
                                    const QTreeWidget& texts, const QTreeWidget& surahs,
                                    bool letterVariants, const bool& stop, SearchRun& run,
                                    RunningSearchPanels& panels,
                                    const std::function<void(const VerseHit&)>& perHit = {});

}  // namespace qalamora
