/*
 * Starts from the shipped document so its order stands, writes each of the reader's values over
 * the shipped one in place, and then appends, in the copy's order, the keys that only the reader's
 * copy holds.
 */
#include "storage/shipped_merge.h"

#include <unordered_set>
#include <vector>

namespace qalamora {

IniDocument MergedWithShipped(const std::string& readerBytes, std::string shippedBytes) {
  IniDocument merged(std::move(shippedBytes));
  const IniDocument reader(readerBytes);
  std::vector<IniEntry> onlyInCopy;
  std::unordered_set<std::string> seen;  // folded "section\nkey": the first one wins, as reads go
  for (const std::string& section : reader.sections()) {
    for (const std::string& key : reader.keys(section)) {
      // A section and key that repeat, compared in folded form, keep only their first value.
      if (!seen.insert(FoldIniName(section) + "\n" + FoldIniName(key)).second) continue;
      std::string value = reader.value(section, key).value_or("");
      if (merged.valueView(section, key))
        merged.set(section, key, value);
      else
        onlyInCopy.push_back({section, key, std::move(value)});
    }
  }
  merged.append(onlyInCopy);
  return merged;
}

}  // namespace qalamora
