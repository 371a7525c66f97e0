/*
 * Decides what the lookup box's execute button does from the box's exact text, and builds the
 * credits notice from two software-info values.
 */
#include "lookup/lookup_box.h"

#include <string>

#include "storage/software_info.h"

namespace qalamora {

LookupBoxCommand ClassifyLookupBox(std::string_view text) {
  if (text == "$jwjrqm$") return LookupBoxCommand::kCredit;
  if (text.starts_with("#**amend$")) return LookupBoxCommand::kRepair;
  // Reached only when neither earlier test matched, so any other non-empty text, even blanks
  // alone, is run as a lookup.
  if (text.empty()) return LookupBoxCommand::kEmpty;
  return LookupBoxCommand::kRun;
}

Notice LookupCredit() {
  return {
      GetSoftwareInfo("softwarename") + " was written by " + GetSoftwareInfo("manufacturer") + ".",
      "Credit", NoticeIcon::Information};
}

}  // namespace qalamora
