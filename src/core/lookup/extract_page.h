#pragma once
// Extraction: the result tree's verses and hadith gathered into one printable
// page "gen2.htm", each verse with its Arabic text and the chosen
// translations, each hadith as its hadith page shows it.
//
// Extract list: items joined by ";"; an item is a verse key surah_verse or "*"
// followed by a hadith key book_entry.
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"
#include "quran/verse_nodes.h"

namespace qalamora {

class HtmlView;
class ProgramFolder;

inline constexpr std::string_view kExtractPageFile = "gen2.htm";

inline const Notice kConfirmExtract{
    "Are you sure to extract current lookup? Extraction will take times based on how much nodes "
    "created during your lookup session.",
    "Confirm Extract", NoticeIcon::Question};
inline const Notice kExtractNull{"Extract parameters are null. Sorry, extract could not continue.",
                                 "Could Not Extract", NoticeIcon::Exclamation};
inline const Notice kNoExtractSelection{"No selection has been made. Extract could not continue.",
                                        "No Selection", NoticeIcon::Exclamation};

// The extract button's list from the result tree, in tree order: roots are
// skipped, a hadith node's printed number becomes its entry number through the
// book's paging file. Empty (kExtractNull) when the tree holds no verse or hadith.
std::string ExtractList(const ProgramFolder& folder, const std::vector<TreeNodeData>& nodes);

// The selection dialog's nodes: key = item, text = "Ayat <v> Surah <name>" for
// a verse, the hadith title for a hadith; all top level, to be ticked.
std::vector<TreeNodeData> ExtractSelectionNodes(const ProgramFolder& folder, std::string_view list);

// Whether the list holds a verse, so a translation must be picked.
bool ExtractNeedsTranslation(std::string_view list);

// The translation picker: offered texts of the catalogue without the Arabic
// sources, as `section` with the name the picker shows.
struct ExtractTranslation {
  std::string section, name;
};
std::vector<ExtractTranslation> ExtractTranslations(const ProgramFolder& folder);

struct ExtractPart {
  std::string html;
  std::vector<Notice> notices;  // to show, in order
};

// One verse block: heading and Arabic, then one translation paragraph per
// text in `translations` (the reader picks one; the command line may give
// more). The heading's colour follows the first translation's language.
std::string ExtractGetQuran(const ProgramFolder& folder, std::string_view key,
                            const std::vector<std::string>& translations);

// One hadith block for a hadith key book_entry; an empty key gives
// kZeroHadithId and no block.
ExtractPart ExtractGetHadith(const ProgramFolder& folder, std::string_view item);

// The whole page: blocks in list order, "<hr size=1>" between them.
ExtractPart BuildExtractPage(const ProgramFolder& folder, std::string_view list,
                             const std::vector<std::string>& translations);

// CreateExtractPage: builds the page and shows it as "gen2.htm" in the extract
// window's view. The notices to show.
std::vector<Notice> CreateExtractPage(const ProgramFolder& folder, std::string_view list,
                                      const std::vector<std::string>& translations, HtmlView& view);

}  // namespace qalamora
