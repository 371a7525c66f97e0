#pragma once
// "Letter variants": readers type plain alif and bare hamza where the text has
// a seat or a form. Folding maps alef with madda, hamza above and hamza below
// to plain alif, ta marbuta to ha, alif maqsura to ya, and waw and ya with
// hamza to hamza. Alef wasla has no byte in Windows-1256, so it never occurs.
#include <array>
#include <string>
#include <string_view>

namespace qalamora {

// Each byte's folded byte; every other byte maps to itself.
const std::array<unsigned char, 256>& LetterVariantBytes();

std::string FoldLetterVariants(std::string_view text);

}  // namespace qalamora
