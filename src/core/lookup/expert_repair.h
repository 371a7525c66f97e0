#pragma once
// The expert repair mode of the lookup box: "#**amend$<name>" opens the INI
// file <program folder><name with "@" as "/">.ini as text, to be edited and
// written back. Only files inside the program folder are read or written.
#include <string>
#include <string_view>

#include "notice.h"

namespace qalamora {

class ProgramFolder;

// Asked with Yes and No under the critical icon.
inline const Notice kExpertRepairQuestion{
    "You have activate expert repair mode. Misuse of this tool may let your software crash. Are "
    "you sure to continue?",
    "Expert Repair", NoticeIcon::Critical};
// The repair window's text when the file cannot be read or lies outside the folder.
inline constexpr std::string_view kRepairReadError =
    "<p dir=ltr><font size=2>Input error while trying to read the file. Please make sure the path "
    "to the resource is valid.</p>";
inline const Notice kRepairWritten{"The file has been written back.", "Expert Repair",
                                   NoticeIcon::Information};
inline const Notice kRepairWriteFailed{"The file could not be written back. It is kept as it was.",
                                       "Expert Repair", NoticeIcon::Exclamation};

struct RepairFile {
  std::string path;  // program folder, the name and ".ini", as formed
  std::string text;  // the whole file, or kRepairReadError
  bool readable = false;
};

// The file the box's text names (its second "$" field), read whole. A name
// with a ".." piece, one that does not start below the folder, or a link that
// leads outside it is refused as unreadable.
RepairFile OpenRepairFile(const ProgramFolder& folder, std::string_view boxText);

// "Re-Fix Command": replaces the named file's content at once (atomically),
// under the same checks; the file must exist. False when refused or failed.
bool WriteRepairFile(const ProgramFolder& folder, std::string_view boxText, std::string_view text);

}  // namespace qalamora
