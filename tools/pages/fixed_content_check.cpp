// Checks that the fixed pages, the start-up picture and every help page named
// in the help contents are in the program folder.
#include <string>
#include <vector>

#include "common/content_steps.h"
#include "storage/atomic_file.h"
#include "storage/data_files.h"
#include "storage/ini_document.h"
#include "storage/program_folder.h"

namespace qalamora::data {

// Gathers every absent path before reporting anything, so one run lists them all; the result is
// true only when the list stays empty.
bool VerifyFixedContent(const DataContext& ctx) {
  std::vector<std::string> missing;
  for (const std::string_view path : {kKeyboardPage, kLookupTablePage, kProgressPicture,
                                      kPrintTemplateFile, std::string_view("/help/index.htm")}) {
    if (!FileExists(ctx.root + std::string(path))) missing.push_back(std::string(path));
  }
  std::string contents;
  // A contents file that cannot be read is itself reported missing, and then no help page is
  // checked.
  if (!ReadWholeFile(ToFsPath(ctx.root + std::string(kHelpContentsFile)), contents)) {
    missing.push_back(std::string(kHelpContentsFile));
  } else {
    const IniDocument help(std::move(contents));
    for (const std::string& chapter : help.sections()) {
      for (const std::string& key : help.keys(chapter)) {
        // An entry is split at its first comma and the rest is taken as a page below kHelpFolder.
        // For example, "Search,find.htm" checks kHelpFolder + "find.htm". An entry with no comma,
        // or with nothing after it, yields an empty page and is reported with its chapter and key.
        const std::string entry = help.value(chapter, key).value_or("");
        const size_t comma = entry.find(',');
        const std::string page = comma == std::string::npos ? "" : entry.substr(comma + 1);
        if (page.empty() || !FileExists(ctx.root + std::string(kHelpFolder) + page))
          missing.push_back(std::string(kHelpFolder) + page + " (help contents: " + chapter + ", " +
                            key + ")");
      }
    }
  }
  for (const std::string& path : missing) ctx.err << "missing: " << path << "\n";
  return missing.empty();
}

}  // namespace qalamora::data
