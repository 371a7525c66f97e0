/*
 * Wraps each match of a search query in the word highlight. Query and text are put into the match
 * test's comparable forms, and each span found in the text's form is mapped back through its
 * offsets to the stored bytes, which go into the highlight unchanged.
 */
#include "search/match_highlight.h"

#include "quran/page_skeleton.h"
#include "text/marked_match.h"
#include "text/windows1256.h"

namespace qalamora {

std::string HighlightMatches(std::string_view text, bool utf8, std::string_view utf8Query,
                             bool letterVariants) {
  const std::u32string query = QueryForm(DecodeUtf8(utf8Query), letterVariants);
  if (query.empty()) return std::string(text);
  const MatchText form = TextForm(text, utf8, letterVariants);
  std::string out;
  size_t copied = 0;
  // Each search resumes at the previous span's end, so matches never overlap; the bytes between
  // spans are copied as they are.
  for (auto span = FindMarked(form, query, 0); span; span = FindMarked(form, query, span->end)) {
    const size_t begin = form.offsets[span->begin], end = form.offsets[span->end];
    out.append(text.substr(copied, begin - copied));
    // The found text, as stored, in the highlight.
    out += HighlightWord(text.substr(begin, end - begin), text.substr(begin, end - begin));
    copied = end;
  }
  out.append(text.substr(copied));
  return out;
}

}  // namespace qalamora
