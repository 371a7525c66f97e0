#pragma once
// What the lookup box's execute button does with the box's text, and the
// messages of the lookup page.
#include <string_view>

#include "notice.h"

namespace qalamora {

enum class LookupBoxCommand {
  kCredit,  // the credits message, nothing else
  kRepair,  // the expert repair mode
  kEmpty,   // the empty-box message; the focus goes back to the box
  kRun,     // a lookup run
};

// Tested in this order: the credits word, the repair prefix, an empty box.
LookupBoxCommand ClassifyLookupBox(std::string_view text);

inline const Notice kLookupBoxEmpty{"Sorry, your lookup syntax textbox is empty.", "Lookup",
                                    NoticeIcon::Information};
// The credits: who wrote the program.
Notice LookupCredit();
// Typed text the program's code page cannot hold is refused rather than run
// as another lookup.
inline const Notice kLookupUnwritable{
    "Your lookup holds characters that a lookup cannot use. Please retype it.", "Lookup",
    NoticeIcon::Information};

}  // namespace qalamora
