#pragma once
// Text of another charset inside a Windows-1256 page: every character beyond
// ASCII as a numeric character reference, which means the same character in
// any charset, so a UTF-8 translation shows as itself.
#include <string>
#include <string_view>

namespace qalamora {

// ASCII, markup included, stays as it is; malformed UTF-8 gives U+FFFD.
std::string Utf8ToCharacterReferences(std::string_view utf8);

}  // namespace qalamora
