#include "search/verse_search.h"

#include <algorithm>

#include "quran/surah_table.h"
#include "quran/text_catalogue.h"
#include "search/search_matcher.h"
#include "storage/cinifile.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "yield_hook.h"

namespace qalamora {
namespace {

std::vector<SearchText> OfferedWith(const ProgramFolder& folder, bool withEnglish) {
  std::vector<SearchText> texts;
  for (const std::string& id : OfferedTexts(folder)) {
    const std::string lang = CatalogueValue(folder, id, "lang");
    std::string name = CatalogueValue(folder, id, "listname");
    if (withEnglish) {
      if (lang == "ar")
        name += " (Arabic)";
      else if (lang != "en")
        continue;
    } else if (lang != "ar" || id == kPictureText) {
      continue;
    }
    texts.push_back({id, std::move(name)});
  }
  return texts;
}

// One surah of one text as ReadFile gives its verses: the entry with "/" and
// "\" removed, or, for an empty entry, the fallback file or the error text.
class SurahReader {
 public:
  SurahReader(const ProgramFolder& folder, const std::string& text, int surah, int verses)
      : folder_(folder), text_(text), section_(std::to_string(surah)) {
    keys_.reserve(verses);
    for (int v = 1; v <= verses; ++v)
      keys_.push_back(std::to_string(surah) + "_" + std::to_string(v));
    IniStore::Shared().values(folder.Path("/data/translation/" + text + ".ini"), section_, keys_,
                              bytes_, spans_);
  }

  // The text of verse v (from 1), valid until the next call.
  std::string_view Read(int v) {
    const IniStore::Span& span = spans_[v - 1];
    std::string_view entry;
    if (span)
      entry = std::string_view(bytes_).substr(span->first,
                                              std::min(span->second, cInifile::kBufferSize - 1));
    if (entry.empty()) {
      scratch_ = folder_.ReadFile(keys_[v - 1], text_, section_);
      return scratch_;
    }
    if (entry.find_first_of("/\\") == std::string_view::npos) return entry;
    scratch_.clear();
    for (char c : entry)
      if (c != '/' && c != '\\') scratch_.push_back(c);
    return scratch_;
  }

 private:
  const ProgramFolder& folder_;
  const std::string& text_;
  const std::string section_;
  std::vector<std::string> keys_;
  std::string bytes_, scratch_;
  std::vector<IniStore::Span> spans_;
};

}  // namespace

std::vector<SearchText> ArabicSearchTexts(const ProgramFolder& folder) {
  return OfferedWith(folder, false);
}

std::vector<SearchText> TranslationSearchTexts(const ProgramFolder& folder) {
  return OfferedWith(folder, true);
}

SearchOutcome SearchVerses(const ProgramFolder& folder, std::string_view query,
                           const VerseSearchScope& scope, const bool& stop,
                           const std::function<void(const VerseHit&, int64_t count)>& onHit,
                           const std::function<void(const VerseProgress&)>& progress) {
  SearchOutcome outcome;
  SearchMatcher matcher(query, scope.letterVariants);
  for (const SearchText& text : scope.texts) {
    if (stop) break;
    for (int surah : scope.surahs) {
      if (stop) break;
      const int verses = SurahVerseCount(surah);
      if (verses == 0) continue;
      SurahReader reader(folder, text.id, surah, verses);
      const std::string surahName = SurahName(surah);
      for (int v = 1; v <= verses; ++v) {
        YieldToUi();
        if (progress) progress({v, surah, &text});
        if (stop) {
          outcome.endedByUser = true;
          break;
        }
        const std::string_view stored = reader.Read(v);
        if (!matcher.Matches(stored)) continue;
        ++outcome.count;
        VerseHit hit{text.id + "#" + std::to_string(v) + "_" + std::to_string(surah),
                     surah,
                     v,
                     surahName,
                     text.name,
                     std::string(stored)};
        onHit(hit, outcome.count);
      }
    }
  }
  outcome.stopped = stop;
  return outcome;
}

std::string VerseProgressText(const VerseProgress& progress) {
  return "Searching on " + std::to_string(progress.verse) + " of " +
         SurahScopeText(progress.surah) + " of " + (progress.text ? progress.text->name : "");
}

std::string SurahScopeText(int surah) { return std::to_string(surah) + " - " + SurahName(surah); }

std::string VerseLookupElement(const VerseHit& hit) {
  return std::to_string(hit.verse) + ":" + std::to_string(hit.surah) + ";";
}

}  // namespace qalamora
