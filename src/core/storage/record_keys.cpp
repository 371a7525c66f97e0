/*
 * Picks the next unused numbered name for a new record and checks that a text fits on one line.
 * Names are compared trimmed and folded by FoldIniName. The search starts after the number in the
 * last name in file order, not the highest one.
 */
#include "storage/record_keys.h"

#include <algorithm>

#include "storage/ini_document.h"
#include "text/number_rules.h"

namespace qalamora {
namespace {

long long NumberAfter(std::string_view name, std::string_view prefix) {
  // Any other prefix, a tail longer than 15 characters or a tail that is not a number gives 0, so
  // the search restarts at 1. The length limit keeps the number far below the long long limit, so
  // adding one cannot overflow.
  if (FoldIniName(name.substr(0, prefix.size())) != FoldIniName(prefix)) return 0;
  name.remove_prefix(prefix.size());
  if (name.size() > 15) return 0;
  return DigitsNumber(name).value_or(0);
}

}  // namespace

std::string NextFreeName(const std::vector<std::string>& names, std::string_view prefix) {
  std::vector<std::string> taken;
  taken.reserve(names.size());
  // Sorting the folded names once allows a binary search for each candidate name.
  for (const std::string& name : names) taken.push_back(FoldIniName(TrimIniBlanks(name)));
  std::sort(taken.begin(), taken.end());
  return NextFreeName(
      names.empty() ? std::string_view() : std::string_view(names.back()),
      [&taken](std::string_view name) {
        return std::binary_search(taken.begin(), taken.end(), FoldIniName(name));
      },
      prefix);
}

std::string NextFreeName(std::string_view last, const std::function<bool(std::string_view)>& taken,
                         std::string_view prefix) {
  // Example: last "group7" with prefix "group" starts at 8 and moves on to group9 when group8 is
  // taken; no last name starts at 1.
  long long n = last.empty() ? 1 : NumberAfter(TrimIniBlanks(last), prefix) + 1;
  for (;; ++n) {
    std::string name = std::string(prefix) + std::to_string(n);
    if (!taken(name)) return name;
  }
}

// The explicit length of 3 makes the NUL one of the characters searched for, so carriage return,
// line feed and NUL are all refused.
std::optional<std::string> OneLineTextProblem(std::string_view text, std::string_view what) {
  if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
    return std::string(what) + " cannot hold a line break.";
  return std::nullopt;
}

}  // namespace qalamora
