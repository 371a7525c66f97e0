/*
 * Builds the search windows' text lists from the catalogue and runs the verse search. For each
 * chosen text, a TextReader indexes the chosen surahs' entries once from the shared store's parsed
 * document, and a TextMatcher tests every verse in that text's charset. Each hit reaches the
 * callback as views into the reader's and the loop's data, so nothing is copied per hit. The stop
 * flag is checked before each text, each surah and each verse, and only the last check marks the
 * outcome as ended by the user.
 */
#include "search/verse_search.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>

#include "quran/surah_table.h"
#include "quran/text_catalogue.h"
#include "quran/verse_entry.h"
#include "search/text_matcher.h"
#include "storage/cinifile.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "text/number_rules.h"
#include "text/windows1256.h"
#include "yield_hook.h"

namespace qalamora {
namespace {

// The picture pseudo-text has no verse text to search: read, it gives the
// error paragraph for every verse.
std::vector<SearchText> OfferedWith(const ProgramFolder& folder, bool everyLanguage) {
  std::vector<SearchText> texts;
  for (const std::string& id : OfferedTexts(folder)) {
    const std::string lang = CatalogueValue(folder, id, "lang");
    // Without everyLanguage, only texts whose catalogue lang is exactly "ar" are kept; the picture
    // text is dropped either way.
    if (id == kPictureText || (!everyLanguage && lang != "ar")) continue;
    std::string name = CatalogueValue(folder, id, "listname");
    if (everyLanguage && lang == "ar") name += " (Arabic)";
    texts.push_back({id, std::move(name), IsUtf8Text(folder, id)});
  }
  return texts;
}

// The chosen surahs of one text as ReadFile gives their verses (the entry rules
// of verse_entry.h). The file is checked once per text and its parsed copy held; verse keys
// hold only digits and "_", so the first key equal byte for byte is the one a
// case-blind lookup finds.
class TextReader {
 public:
  TextReader(const ProgramFolder& folder, const std::string& text, const std::vector<int>& surahs)
      : folder_(folder),
        text_(text),
        document_(IniStore::Shared().document(folder.Path(TextFilePath(text)))) {
    // With no '/' or '\' byte anywhere in the file, Read can hand back the entry as a view into
    // the document, with no WithoutSlashes copy.
    const std::string_view bytes = document_->bytes();
    slashes_ = std::memchr(bytes.data(), '/', bytes.size()) ||
               std::memchr(bytes.data(), '\\', bytes.size());
    for (int surah : surahs) Index(surah);
  }

  // The text of verse v of a chosen surah, valid until the next call.
  std::string_view Read(int surah, int v) {
    // Precondition: surah was one of those given to the constructor and v runs from 1 to its verse
    // count; any other surah's vector is empty.
    const auto& span = spans_[surah][v - 1];
    std::string_view entry;
    if (span)
      entry = std::string_view(document_->bytes())
                  .substr(span->first, std::min<size_t>(span->second, cInifile::kBufferSize - 1));
    // A missing key and an empty value are treated alike. Both get EmptyEntryText for the key,
    // e.g. "2_255", held in scratch_ until the next call.
    if (entry.empty()) {
      scratch_ = EmptyEntryText(folder_, std::to_string(surah) + "_" + std::to_string(v), text_);
      return scratch_;
    }
    if (!slashes_) return entry;
    scratch_ = WithoutSlashes(entry);
    return scratch_;
  }

 private:
  void Index(int surah) {
    auto& spans = spans_[surah];
    spans.assign(SurahVerseCount(surah), std::nullopt);
    const std::string section = std::to_string(surah);
    const std::string prefix = section + "_";
    const std::string_view bytes = document_->bytes();
    for (const IniDocument::KeySpan& key : document_->sectionKeys(section)) {
      const std::string_view name = bytes.substr(key.nameBegin, key.nameEnd - key.nameBegin);
      // Skips keys of another form: "2_" has nothing after the prefix, and "2_07" has a leading
      // zero, which the byte-for-byte key "2_7" would not match.
      if (!name.starts_with(prefix) || name.size() == prefix.size() || name[prefix.size()] == '0')
        continue;
      const std::optional<unsigned> verse = WholeNumber<unsigned>(name.substr(prefix.size()));
      // Verse 0 and numbers past the surah's verse count are ignored.
      if (!verse || *verse < 1 || *verse > spans.size()) continue;
      // The first of duplicate keys wins.
      if (!spans[*verse - 1]) spans[*verse - 1] = {key.valueBegin, key.valueEnd - key.valueBegin};
    }
  }

  const ProgramFolder& folder_;
  // Held by reference: the id string must outlive the reader, as scope.texts does during
  // SearchVerses.
  const std::string& text_;
  const std::shared_ptr<const IniDocument> document_;
  std::string scratch_;
  bool slashes_ = false;
  // By surah number, then verse - 1.
  std::array<std::vector<std::optional<std::pair<uint32_t, uint32_t>>>, kSurahCount + 1> spans_;
};

}  // namespace

std::vector<SearchText> ArabicSearchTexts(const ProgramFolder& folder) {
  return OfferedWith(folder, false);
}

std::vector<SearchText> TranslationSearchTexts(const ProgramFolder& folder) {
  return OfferedWith(folder, true);
}

bool IsUtf8Text(const ProgramFolder& folder, std::string_view id) {
  std::string charset = CatalogueValue(folder, id, "charset");
  // Case-blind: "UTF-8" and "utf-8" both count, but "utf8" does not.
  for (char& c : charset) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return charset == "utf-8";
}

SearchOutcome SearchVerses(const ProgramFolder& folder, std::string_view utf8Query,
                           const VerseSearchScope& scope, const bool& stop,
                           const std::function<void(const VerseHit&, int64_t count)>& onHit,
                           const std::function<void(const VerseProgress&)>& progress) {
  SearchOutcome outcome;
  const std::u32string query = DecodeUtf8(utf8Query);
  std::vector<int> surahs;
  // Surahs with no verses are dropped; the list keeps its order and any duplicates, and a
  // duplicate surah is searched twice.
  for (int surah : scope.surahs)
    if (SurahVerseCount(surah) > 0) surahs.push_back(surah);
  for (const SearchText& text : scope.texts) {
    // A stop seen here, or at the surah check, sets only `stopped`.
    if (stop) {
      outcome.stopped = true;
      break;
    }
    // The reader and matcher are made once per text, so the file parse and query preparation are
    // not repeated per verse.
    TextReader reader(folder, text.id, surahs);
    TextMatcher matcher(query, text.utf8, scope.letterVariants);
    for (int surah : surahs) {
      if (stop) {
        outcome.stopped = true;
        break;
      }
      const int verses = SurahVerseCount(surah);
      const std::string surahName = SurahName(surah);
      for (int v = 1; v <= verses; ++v) {
        YieldToUi();
        if (progress) progress({v, surah, &text});
        if (stop) {
          // This break leaves only the verse loop; the surah and text checks then see the same
          // flag and end the rest.
          outcome.stopped = outcome.endedByUser = true;
          break;
        }
        const std::string_view stored = reader.Read(surah, v);
        if (!matcher.Matches(stored)) continue;
        ++outcome.count;
        // The count is incremented first, so the first hit is passed 1. `stored` stays valid only
        // until the next Read.
        onHit(VerseHit{text.id, surah, v, surahName, text.name, stored, text.utf8}, outcome.count);
      }
    }
  }
  return outcome;
}

std::string VerseProgressText(const VerseProgress& progress) {
  // A progress report with no text ends in an empty name.
  return "Searching on " + std::to_string(progress.verse) + " of " +
         SurahScopeText(progress.surah) + " of " + (progress.text ? progress.text->name : "");
}

std::string SurahScopeText(int surah) { return std::to_string(surah) + " - " + SurahName(surah); }

std::string VerseHit::Key() const {
  // Verse before surah: text "x", surah 2, verse 255 gives "x#255_2".
  return std::string(textId) + "#" + std::to_string(verse) + "_" + std::to_string(surah);
}

std::string VerseLookupElement(const VerseHit& hit) {
  // Surah 2, verse 255 gives "255:2;".
  return std::to_string(hit.verse) + ":" + std::to_string(hit.surah) + ";";
}

}  // namespace qalamora
