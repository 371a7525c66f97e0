/*
 * Rebuilds a book's paging.ini from its tosh text files, mapping each hadith's printed number to
 * its entry. Whole numbers go into an ordered map and are written in ascending numeric order; any
 * other printed number is kept in a list in first-seen order.
 */
#include "hadith/paging_rebuild.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "hadith/hadith_store.h"
#include "storage/ini_store.h"
#include "storage/ini_writer.h"
#include "storage/program_folder.h"
#include "text/number_rules.h"

namespace qalamora {
namespace {

// A printed number the importer would write: digits without a leading zero.
// A printed number: digits without a leading zero, short enough to order as a number.
std::optional<long long> PrintedNumber(const std::string& text) {
  // Eighteen digits always fit in a long long; a leading zero, "0" itself included, sends the
  // number to the text list.
  if (text.size() > 18 || text.starts_with('0')) return std::nullopt;
  return DigitsNumber(text);
}

}  // namespace

std::string RebuiltPagingFile(const ProgramFolder& folder, std::string_view book) {
  std::map<long long, std::string> numbered;
  std::vector<std::pair<std::string, std::string>> others;
  // At most tosh1.ini and tosh2.ini are read; a count that cannot be read reads none.
  const int files = std::clamp(RoundedNumber(GetIDocCount(folder, book)).value_or(0), 0, 2);
  for (int n = 1; n <= files; ++n) {
    const auto text = IniStore::Shared().document(
        folder.Path(BookFolderPath(book) + "/tosh" + std::to_string(n) + ".ini"));
    for (const std::string& entry : text->sections()) {
      if (text->value(entry, "hadith").value_or("") != "1") continue;
      const std::string hadno = text->value(entry, "hadno").value_or("");
      if (const std::optional<long long> number = PrintedNumber(hadno)) {
        // A later entry with the same number replaces the earlier one, files and sections being
        // taken in order.
        numbered[*number] = entry;
        continue;
      }
      const auto same = std::find_if(others.begin(), others.end(),
                                     [&](const auto& pair) { return pair.first == hadno; });
      if (same != others.end())
        same->second = entry;
      else
        others.emplace_back(hadno, entry);
    }
  }
  IniFileWriter paging;
  paging.Section("page");
  // The map orders numerically, so "9" comes before "10".
  for (const auto& [hadno, entry] : numbered) paging.Key(std::to_string(hadno), entry);
  for (const auto& [hadno, entry] : others) paging.Key(hadno, entry);
  return paging.Take();
}

}  // namespace qalamora
