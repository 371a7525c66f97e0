#pragma once
// The word highlight in a verse text that carries vowel marks, for a word
// written without them (the word index keeps its words bare).
#include <string>
#include <string_view>

namespace qalamora {

// Every occurrence of `word` in `text`, where marks in the text that the word
// does not have are passed over, wrapped in the word highlight together with
// the marks that follow its last letter. Unmarked text gets what HighlightWord
// gives; an empty word changes nothing.
std::string HighlightWordIgnoringMarks(std::string_view text, std::string_view word);

}  // namespace qalamora
