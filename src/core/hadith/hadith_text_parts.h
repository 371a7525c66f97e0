#pragma once
// The three parts of a hadith text as a reader reads and corrects them: the
// chain of narrators, the body and the notes, in plain text. The book keeps
// them in one text, ready for a page, each after its marker.
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;

struct HadithParts {
  std::string sanad, matan, notes;
  bool operator==(const HadithParts&) const = default;
  bool empty() const { return sanad.empty() && matan.empty() && notes.empty(); }
};

// A book's text split at "#SANAD#", "#MATAN#" and "#NOTAS#", each part as
// the book holds it, without blanks at its ends. A text without markers is all
// body; text before the first marker goes with the chain; a part marked twice
// is joined by a line break.
HadithParts SplitHadithMarkup(std::string_view tost);
// The same parts as plain text, without blanks or line breaks at their ends.
HadithParts SplitHadithText(std::string_view tost);

// Each part's blanks and line breaks at its ends dropped.
HadithParts TrimmedParts(const HadithParts& parts);

// Plain parts as page text in the colours of the hadith text settings, as the
// markers would colour them; an empty part is left out. A part the reader
// changed is escaped, every character of it, its line breaks kept; a part as
// the book has it keeps the book's markup (`bookMarkup`, SplitHadithMarkup).
std::string HadithPartsHtml(const ProgramFolder& folder, const HadithParts& parts,
                            const HadithParts& bookMarkup);

}  // namespace qalamora
