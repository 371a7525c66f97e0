#pragma once
// The hadith search window's own messages, across the window and its two
// pickers; the searches' shared ones are in search/search_notices.h.
#include <QString>

#include "notice.h"

namespace qalamora::hadith_search_messages {

inline const Notice kQueryNotSearchable{
    "The search keyword holds characters that cannot be searched.", "Rejected keywords",
    NoticeIcon::Information};

// The single-book picker.
inline const Notice kSelectKitab{"You need to select kitab to search to.", "Select Kitab",
                                 NoticeIcon::Information};
inline const Notice kNoKitabSelected{"For single kitab search, please select a kitab to search.",
                                     "No kitab Selected", NoticeIcon::Information};
inline const Notice kSelectChapter{"You need to select at least one chapter to search.",
                                   "Select Chapter", NoticeIcon::Information};

// The merged-chapter picker names the chapter as its list shows it.
inline QString AddChapterQuestion(const QString& chapter) {
  return QStringLiteral("Are you sure to add chapter '") + chapter +
         QStringLiteral("' into the Selected Chapter column?");
}
inline QString AddChapterTitle() { return QStringLiteral("Add?"); }
inline QString RemoveChapterQuestion(const QString& chapter) {
  return QStringLiteral("Are you sure to remove the selected chapter - ") + chapter +
         QStringLiteral("?");
}
inline QString RemoveChapterTitle() { return QStringLiteral("Remove Selected?"); }

}  // namespace qalamora::hadith_search_messages
