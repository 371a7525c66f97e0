/*
 * Cleans one Tanzil verse at a time while adding what was removed into counts shared over the
 * verses, then turns the totals into the line that trn.ini keeps.
 */
#include "texts/tanzil_text.h"

namespace qalamora::data {
namespace {

constexpr char32_t kTatweel = 0x0640;
constexpr char32_t kSuperscriptAlef = 0x0670;

bool IsQuranicSign(char32_t c) { return c >= 0x06D6 && c <= 0x06ED; }

}  // namespace

std::u32string CleanTanzilVerse(std::u32string_view verse, TanzilCleaning& counts) {
  std::u32string kept;
  kept.reserve(verse.size());
  for (size_t i = 0; i < verse.size(); ++i) {
    const char32_t c = verse[i];
    if (c == kSuperscriptAlef || IsQuranicSign(c)) {
      ++(c == kSuperscriptAlef ? counts.superscriptAlef : counts.signs);
      continue;
    }
    // A tatweel there only to carry the superscript alef goes with it.
    if (c == kTatweel && i + 1 < verse.size() && verse[i + 1] == kSuperscriptAlef) {
      ++counts.tatweel;
      continue;
    }
    // Counted before it becomes a space, so it also takes part in the collapse below.
    if (c == 0x00A0) ++counts.noBreakSpaces;
    kept.push_back(c == 0x00A0 ? U' ' : c);
  }
  // Removed signs stood between spaces; what is left is one space per gap.
  std::u32string out;
  out.reserve(kept.size());
  for (char32_t c : kept) {
    // A space at the start or right after another space is dropped, so word, space, U+06D6, space,
    // word ends up with one space.
    if (c == U' ' && (out.empty() || out.back() == U' ')) continue;
    out.push_back(c);
  }
  // After the collapse at most one trailing space can remain.
  if (!out.empty() && out.back() == U' ') out.pop_back();
  return out;
}

std::string DescribeCleaning(const TanzilCleaning& counts) {
  std::string out;
  // Names only the non-zero counts, joined by "; "; when nothing was removed, the line is just the
  // closing sentence.
  auto add = [&out](long n, const char* what) {
    if (n) out += (out.empty() ? "" : "; ") + std::string(what) + " (" + std::to_string(n) + ")";
  };
  add(counts.superscriptAlef, "superscript alef U+0670 left out");
  add(counts.tatweel, "tatweel that only carried a superscript alef left out");
  add(counts.signs, "Quranic pause and annotation signs U+06D6-U+06ED left out");
  add(counts.noBreakSpaces, "no-break spaces written as spaces");
  return out + (out.empty() ? "" : "; ") +
         "runs of spaces made one. This is the text that Tanzil's own download options "
         "(superscript "
         "alif off, pause marks off) give; every other character is as the source has it";
}

}  // namespace qalamora::data
