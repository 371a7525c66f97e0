#pragma once
// Which books the hadith tree lists: the book choice dialog (frmSufranOptions)
// reads and writes `inuse` of e-books.ini. Also the messages of "Open Hadith...".
#include <string>
#include <vector>

#include "notice.h"

namespace qalamora {

class ProgramFolder;

struct BookChoice {
  std::string key;   // "book_" + section
  std::string text;  // the book's `kitab`
  bool checked = false;
};

// LoadKitabs: one item per section of e-books.ini in file order, checked when
// `inuse` is "1".
std::vector<BookChoice> LoadKitabs(const ProgramFolder& folder);

// "&Save": writes `inuse` "1" or "0" for every item into the section after the
// first "_" of its key. False when a write fails (the window then shows
// kErrorSaving instead of kBookChoiceSaved).
bool SaveBookChoice(const ProgramFolder& folder, const std::vector<BookChoice>& choices);

inline const Notice kBookChoiceSaved{
    "You selection has been saved. This will effect when you oipen this application next time.",
    "Save Done", NoticeIcon::Information};

inline const Notice kOpenHadithQuestion{
    "Are you sure to load Riwana Module?. The opening of this module will completed within 30 "
    "seconds depending on your system.",
    "Open Riwana Module", NoticeIcon::Question};
inline const Notice kHadithAlreadyOpen{"Your Riwana Module was already opened.", "Riwana Ready",
                                       NoticeIcon::Information};
inline const Notice kHadithCopied{"The selected text has been copied to clipboard.", "Copy Content",
                                  NoticeIcon::Information};
inline const Notice kViewerHadithCopied{"The text has been copied to clipboard.",
                                        "Copy Sufran Content", NoticeIcon::Information};

}  // namespace qalamora
