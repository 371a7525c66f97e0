#pragma once
// The hadith page "had1.htm" of the main window and the hadith search
// viewer's page "srchad1.htm": the entry's text with its chain of narrators,
// body and notes in their colours, under a header of book, kitab and bab.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"

namespace qalamora {

class HtmlView;
class ProgramFolder;
struct HadithSession;

inline constexpr std::string_view kHadithPageFile = "had1.htm";
inline constexpr std::string_view kHadithSearchedPageFile = "srchad1.htm";
// Follows a hadith text the reader corrected, with the date of the correction.
inline constexpr std::string_view kCorrectedSign = "Edited by the reader";

struct HadithPage {
  std::string html;
  std::vector<Notice> notices;  // the text errors met while building, in order
};

// The text with each marker replaced by its colour span.
std::string ColourHadithMarkers(const ProgramFolder& folder, std::string_view text);

// TranslateKeyHadith: "<book title>, Hadith No. <hadno>"; "E-Book" for an
// empty key; empty when the entry cannot be located.
std::string TranslateKeyHadith(const ProgramFolder& folder, std::string_view hadithKey);

// SetSoftwareCaption(1): the main window caption for the current hadith.
std::string HadithSoftwareCaption(const ProgramFolder& folder, std::string_view hadithKey);

// "*<book>:<hadno> - Riwana View"; empty for a kitab or bab heading, which
// the history could not open again.
std::string HadithHistoryEntry(const ProgramFolder& folder, std::string_view hadithKey);

// Records the reading of a hadith (a heading records nothing) and returns its
// history entry: the hadith page does it, and so does the viewer for a hit.
std::string RecordHadithReading(const ProgramFolder& folder, std::string_view hadithKey);

// The page of `hadithKey` as CreateHadithPage builds it from the session's
// current kitab and bab. A hadith the reader corrected shows the correction.
HadithPage BuildHadithPage(const ProgramFolder& folder, const HadithSession& session,
                           std::string_view hadithKey);

struct ShownHadith {
  std::string windowCaption;  // the main window's new caption
  std::string historyEntry;   // the line to add to the history list; empty for none
  std::vector<Notice> notices;
};

// The page of the current hadith built and shown again, as after a
// correction: no reading is recorded and the history stays as it is.
std::vector<Notice> ShowHadithPageAgain(const ProgramFolder& folder, const HadithSession& session,
                                        HtmlView& view);

// CreateHadithPage: builds the page, makes the key current, records the
// reading and shows the page as "had1.htm" in `view`. The window then sets the
// path caption from its trees.
ShownHadith CreateHadithPage(const ProgramFolder& folder, HadithSession& session,
                             std::string_view hadithKey, HtmlView& view);

// The kitab and bab headings an entry names (its `bab` entry, and that entry's
// `kitab`), each without its chain marker. Text errors go to `notices`.
struct HadithHeadings {
  std::string kitab, bab;
};
HadithHeadings EntryHeadings(const ProgramFolder& folder, std::string_view hadithKey,
                             std::vector<Notice>& notices);

// The entry's text, markers included, as the page is to show it (a search
// hit's highlight); empty for the text as stored.
using HadithTextMarking = std::function<std::string(std::string_view text)>;

// The search viewer's page: kitab and bab are those the entry names. An empty
// key gives no page and kZeroHadithId.
HadithPage BuildHadithSearchedPage(const ProgramFolder& folder, std::string_view hadithKey,
                                   const HadithTextMarking& marking = {});
inline const Notice kZeroHadithId{"Error with hadith id. Zero data passed to the procedure.", "",
                                  NoticeIcon::None};

// CreateHadithSearchedPage: builds the page and shows it as "srchad1.htm" in
// the viewer's `view`; no history, record or caption. The notices to show.
std::vector<Notice> CreateHadithSearchedPage(const ProgramFolder& folder,
                                             std::string_view hadithKey, HtmlView& view,
                                             const HadithTextMarking& marking = {});

}  // namespace qalamora
