#pragma once
// "Letter variants": readers type plain alif and bare hamza where the text has
// a seat or a form. Folding maps alef with madda, hamza above and hamza below
// to plain alif, ta marbuta to ha, alif maqsura to ya, and waw and ya with
// hamza to hamza, and alef wasla to plain alif (it has no byte in Windows-1256).
#include <array>
#include <string>
#include <string_view>

namespace qalamora {

// The folded letter of one character (the same folds for UTF-8 texts).
char32_t FoldLetterVariant(char32_t cp);

// Each byte's folded byte; every other byte maps to itself.
const std::array<unsigned char, 256>& LetterVariantBytes();

std::string FoldLetterVariants(std::string_view text);

}  // namespace qalamora
