#pragma once
// The translation choice dialog as data: the offered texts with their check
// marks, and what saving the reader's choice writes.
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"

namespace qalamora {

class ProgramFolder;

struct TextChoice {
  std::string key;   // the catalogue section
  std::string text;  // its choice name
  bool checked = false;
};

// LoadTrn: one node per offered text ("avail" = "1"), checked when "inuse" is "1".
std::vector<TextChoice> LoadTrn(const ProgramFolder& folder);

struct TextChoiceSaved {
  bool saved = false;
  Notice notice;                // confirmation, or why nothing could be saved
  std::string recallReference;  // the current verse to show again (verse:surah)
};

inline const Notice kNoTextChosen{"Please choose at least one text to show with the verses.",
                                  "Select Translations", NoticeIcon::Exclamation};

// Refused with kNoTextChosen, writing nothing, when no node is checked.
// Otherwise writes "inuse" of every node, "pnginuse" ("1" when the picture is chosen) and
// "trnselected" (the number of chosen texts, the picture included).
TextChoiceSaved SaveTrn(const ProgramFolder& folder, const std::vector<TextChoice>& nodes,
                        std::string_view currentKey);

}  // namespace qalamora
