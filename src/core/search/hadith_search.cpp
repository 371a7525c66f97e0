/*
 * Runs the hadith search. For each chosen chapter it walks that chapter's bab values in the kitab
 * file, then each bab's hadith entries in the book's loc file. Each hadith's text is reduced to
 * the chosen part and tested with a SearchMatcher built without letter variants. Hits go to the
 * caller's callback with the running count; the chapter lists come from BookChapters or
 * MergedChapter.
 */
#include "search/hadith_search.h"

#include "hadith/hadith_store.h"
#include "search/search_matcher.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "text/string_edit.h"

namespace qalamora {
namespace {

std::string ReplaceMarkers(std::string text) {
  for (std::string_view marker : {"#SANAD#", "#MATAN#", "#NOTAS#"})
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 3))
      text.replace(at, marker.size(), "###");
  return text;
}

}  // namespace

std::vector<HadithChapter> BookChapters(const ProgramFolder& folder, std::string_view book) {
  std::vector<HadithChapter> chapters;
  const std::string b(book);
  for (const std::string& entry : IniStore::Shared().sections(folder.Path(KitabFilePath(b))))
    chapters.push_back({b, entry, GetHadithKitabName(folder, b + "_" + entry)});
  return chapters;
}

HadithChapter MergedChapter(const ProgramFolder& folder, std::string_view chapterKey) {
  const HadithKeyParts parts = SplitHadithKey(chapterKey);
  return {parts.book, parts.entry, GetHadithValue(folder, chapterKey, "kitab")};
}

std::string HadithSearchedText(std::string_view displayText, HadithPart part) {
  if (Trim(displayText).empty()) return "";
  std::string marked = ReplaceMarkers(std::string(displayText));
  if (part == HadithPart::Entire) return marked;
  // Example: "a#SANAD#b#MATAN#c#NOTAS#d" becomes "a###b###c###d" and splits into a, b, c and d.
  // Matan gives "c" and Sanad gives "b d". A part the text lacks counts as empty.
  const std::vector<std::string> parts = Split(marked, "###");
  auto at = [&parts](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
  if (part == HadithPart::Matan) return at(2);
  return at(1) + " " + at(3);
}

SearchOutcome SearchHadith(const ProgramFolder& folder, std::string_view query,
                           const HadithSearchScope& scope, const bool& stop,
                           const std::function<void(const HadithHit&, int64_t count)>& onHit,
                           const std::function<void(const std::string&)>& progress) {
  SearchOutcome outcome;
  SearchMatcher matcher(query, false);
  IniStore& store = IniStore::Shared();
  for (const HadithChapter& chapter : scope.chapters) {
    // A stop seen before a chapter only marks the outcome stopped; one seen before a bab also
    // marks it ended by the user. Neither check runs between the hadith of one bab.
    if (stop) {
      outcome.stopped = true;
      break;
    }
    const std::string kitabFile = folder.Path(KitabFilePath(chapter.book));
    const std::string loc = folder.Path(LocFilePath(chapter.book));
    const std::string bookTitle = GetConfigH(folder, chapter.book, "kitab");
    const std::string progressTail =
        " of " + chapter.title + (scope.merged ? " in " + bookTitle : "");
    for (const std::string& babKey : store.keys(kitabFile, chapter.kitabEntry)) {
      if (stop) {
        outcome.stopped = outcome.endedByUser = true;
        break;
      }
      const std::string bab = store.value(kitabFile, chapter.kitabEntry, babKey).value_or("");
      for (const std::string& locKey : store.keys(loc, bab)) {
        const std::string entry = store.value(loc, bab, locKey).value_or("");
        const std::string key = chapter.book + "_" + entry;
        std::string hadno = GetHadithValue(folder, key, "hadno");
        std::string text = HadithSearchedText(GetHadithText(folder, key).text, scope.part);
        // Progress is reported before the match test, so it names every hadith, whether matched or
        // not.
        if (progress) progress("Searching on page " + hadno + progressTail);
        if (!matcher.Matches(text)) continue;
        ++outcome.count;
        onHit(
            {key, chapter.book, entry, std::move(hadno), bookTitle, chapter.title, std::move(text)},
            outcome.count);
      }
    }
  }
  return outcome;
}

std::string HadithLookupElement(const HadithHit& hit) {
  return "*" + hit.entry + ":" + hit.book + ";";
}

}  // namespace qalamora
