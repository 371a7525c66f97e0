#pragma once
// Names of new numbered records ("1", "2", ... or "group1", "group2", ...) and
// the values they hold. A hand edit or a deletion can leave the last name
// below a name still in use, so a new record never trusts "last plus one"
// alone; and a value must read back as it was given.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qalamora {

// The last name read as a number (after `prefix`) plus one, moved on past
// every name already in `names`; prefix + "1" when there are none.
std::string NextFreeName(const std::vector<std::string>& names, std::string_view prefix = "");
// The same rule for a caller that keeps its names indexed: `last` is the last
// name in file order, `taken` tells whether a name is in use.
std::string NextFreeName(std::string_view last, const std::function<bool(std::string_view)>& taken,
                         std::string_view prefix = "");

// Why a one-line text cannot be kept in a records file, naming it as `what`
// ("The tag caption"); nullopt when it can.
std::optional<std::string> OneLineTextProblem(std::string_view text, std::string_view what);

}  // namespace qalamora
