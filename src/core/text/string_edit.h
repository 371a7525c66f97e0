#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qalamora {

// Replaces every occurrence from left to right; a replacement is never searched
// again. An empty `from` changes nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
std::string Replaced(std::string_view text, std::string_view from, std::string_view to);

// The pieces between the separators, empty ones included: "a,,b" gives "a",
// "", "b"; a text without the separator is one piece. `separator` is not empty.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The same pieces as views into `text`, which must outlive them.
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator);
// The pieces that are not empty: "a,,b," gives "a", "b".
std::vector<std::string_view> NonEmptyPieces(std::string_view text, std::string_view separator);

// Without leading and trailing blanks (spaces only, as the reader types them).
std::string Trim(std::string_view text);

}  // namespace qalamora
