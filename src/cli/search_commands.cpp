/*
 * Parses the words after "search quran", "search translation" or "search hadith". It checks every
 * id, surah, book and chapter they name against what the program folder offers, then builds a
 * scope for the verse or hadith search. Each hit is printed as a tab-separated UTF-8 row as the
 * search reports it, and a last "found" row gives the outcome's count. A refusal writes one
 * message to err and returns 1 before any search starts; a finished search returns 0.
 */
#include "search_commands.h"

#include <algorithm>
#include <map>
#include <optional>

#include "quran/surah_table.h"
#include "quran/text_catalogue.h"
#include "search/hadith_search.h"
#include "search/verse_search.h"
#include "storage/program_folder.h"
#include "text/number_rules.h"
#include "text/string_edit.h"
#include "text/windows1256.h"

namespace qalamora::cli {
namespace {

// QUERY followed by options; a flag option maps to "".
struct Parsed {
  std::string query;
  std::map<std::string, std::string> options;
};

// The first word is always the query, and each later word must be listed in `valued` or `flags`. A
// valued option takes the next word whatever it looks like, and a repeated option keeps its last
// value. For example, {"rahma", "--texts", "a,b", "--variants"} gives query "rahma" and options
// {"--texts": "a,b", "--variants": ""}.
std::optional<Parsed> Parse(const std::vector<std::string>& args,
                            const std::vector<std::string>& valued,
                            const std::vector<std::string>& flags, std::ostream& err) {
  if (args.empty()) {
    err << "qalamora-cli: search needs a QUERY\n";
    return std::nullopt;
  }
  Parsed parsed{args[0], {}};
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& name = args[i];
    const bool takesValue = std::ranges::find(valued, name) != valued.end();
    if (!takesValue && std::ranges::find(flags, name) == flags.end()) {
      err << "qalamora-cli: unknown option '" << name << "'\n";
      return std::nullopt;
    }
    // A valued option given as the last word has nothing to take.
    if (takesValue && i + 1 == args.size()) {
      err << "qalamora-cli: " << name << " needs a value\n";
      return std::nullopt;
    }
    parsed.options[name] = takesValue ? args[++i] : "";
  }
  return parsed;
}

// The hadith books are Windows-1256: a query it cannot write is refused.
std::optional<std::string> HadithQuery(const std::string& utf8, std::ostream& err) {
  std::optional<std::string> bytes = Utf8ToWindows1256(utf8);
  if (!bytes) err << "qalamora-cli: the query has characters Windows-1256 lacks\n";
  return bytes;
}

int SearchVerseTexts(const ProgramFolder& folder, const std::vector<std::string>& args,
                     bool translation, std::ostream& out, std::ostream& err) {
  // --texts is required, --surahs narrows the surahs, and --variants turns on letter variants.
  const auto parsed = Parse(args, {"--texts", "--surahs"}, {"--variants"}, err);
  if (!parsed) return 1;
  if (!parsed->options.contains("--texts")) {
    err << "qalamora-cli: expected --texts ID[,ID...]\n";
    return 1;
  }
  const std::vector<SearchText> offered =
      translation ? TranslationSearchTexts(folder) : ArabicSearchTexts(folder);
  VerseSearchScope scope;
  scope.letterVariants = parsed->options.contains("--variants");
  std::vector<SearchText> texts;
  // Ids are kept in the order given, and one id the chosen search does not offer refuses the whole
  // command.
  for (const std::string& id : Split(parsed->options.at("--texts"), ",")) {
    auto it = std::ranges::find(offered, id, &SearchText::id);
    if (it == offered.end()) {
      err << "qalamora-cli: " << id << " is not a text this search offers\n";
      return 1;
    }
    texts.push_back(*it);
  }
  if (parsed->options.contains("--surahs")) {
    for (const std::string& n : Split(parsed->options.at("--surahs"), ",")) {
      // A word that is no whole number becomes -1 and so falls outside 1 to kSurahCount.
      const int surah = WholeNumber(n).value_or(-1);
      if (surah < 1 || surah > kSurahCount) {
        err << "qalamora-cli: no surah " << n << "\n";
        return 1;
      }
      scope.surahs.push_back(surah);
    }
  } else {
    // Without --surahs, every surah from 1 to kSurahCount is searched.
    for (int surah = 1; surah <= kSurahCount; ++surah) scope.surahs.push_back(surah);
  }
  // Each text gets the query in its own charset, as in the windows.
  scope.texts = texts;
  // Stays false for the whole run, as nothing here can set it.
  const bool stop = false;
  const SearchOutcome outcome =
      SearchVerses(folder, parsed->query, scope, stop, [&](const VerseHit& hit, int64_t) {
        // Rows are printed in UTF-8, as the query is given: a terminal shows them as the list does.
        out << hit.Key() << "\t" << hit.verse << "\t" << Windows1256ToUtf8(hit.surahName) << "\t"
            << Windows1256ToUtf8(hit.textName) << "\t"
            << (hit.utf8 ? std::string(hit.text) : Windows1256ToUtf8(hit.text)) << "\n";
      });
  // Printed once the search returns, after all hit rows.
  out << "found\t" << outcome.count << "\n";
  return 0;
}

int SearchHadithBooks(const ProgramFolder& folder, const std::vector<std::string>& args,
                      std::ostream& out, std::ostream& err) {
  const auto parsed = Parse(args, {"--book", "--chapters", "--part", "--merged"}, {}, err);
  if (!parsed) return 1;
  const auto& o = parsed->options;
  HadithSearchScope scope;
  // Exactly one of --merged and --book must be given, and --chapters goes only with --book; giving
  // both or neither fails the first test.
  if (o.contains("--merged") == o.contains("--book") ||
      (o.contains("--merged") && o.contains("--chapters"))) {
    err << "qalamora-cli: expected --book B [--chapters K,...] or --merged B_K,..., and --part P\n";
    return 1;
  }
  // Merged mode takes each comma-separated B_K key as MergedChapter resolves it, with no check
  // here.
  if (o.contains("--merged")) {
    scope.merged = true;
    for (const std::string& key : Split(o.at("--merged"), ","))
      scope.chapters.push_back(MergedChapter(folder, key));
  } else {
    const std::vector<HadithChapter> chapters = BookChapters(folder, o.at("--book"));
    // Without --chapters, the book's whole chapter list is the scope; otherwise each given entry
    // must match a chapter's kitabEntry.
    if (!o.contains("--chapters")) {
      scope.chapters = chapters;
    } else {
      for (const std::string& entry : Split(o.at("--chapters"), ",")) {
        auto it = std::ranges::find(chapters, entry, &HadithChapter::kitabEntry);
        if (it == chapters.end()) {
          err << "qalamora-cli: book " << o.at("--book") << " has no chapter " << entry << "\n";
          return 1;
        }
        scope.chapters.push_back(*it);
      }
    }
  }
  // The text option applies in both modes, as in the window.
  const std::map<std::string, HadithPart> parts = {
      {"entire", HadithPart::Entire}, {"matan", HadithPart::Matan}, {"sanad", HadithPart::Sanad}};
  // Without --part, scope.part keeps HadithSearchScope's own default.
  if (o.contains("--part")) {
    auto it = parts.find(o.at("--part"));
    if (it == parts.end()) {
      err << "qalamora-cli: --part is entire, matan or sanad\n";
      return 1;
    }
    scope.part = it->second;
  }
  // The query is converted only after the options pass, so a charset refusal comes last.
  const auto query = HadithQuery(parsed->query, err);
  if (!query) return 1;
  const bool stop = false;
  const SearchOutcome outcome =
      SearchHadith(folder, *query, scope, stop, [&out](const HadithHit& hit, int64_t) {
        out << hit.key << "\t" << Windows1256ToUtf8(hit.hadno) << "\t"
            << Windows1256ToUtf8(hit.kitab) << "\t" << Windows1256ToUtf8(hit.chapter) << "\t"
            << Windows1256ToUtf8(hit.text) << "\n";
      });
  out << "found\t" << outcome.count << "\n";
  return 0;
}

}  // namespace

int RunSearch(const ProgramFolder& folder, const std::string& kind,
              const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (kind == "quran") return SearchVerseTexts(folder, args, false, out, err);
  if (kind == "translation") return SearchVerseTexts(folder, args, true, out, err);
  // Any kind other than "quran" or "translation" runs the hadith search.
  return SearchHadithBooks(folder, args, out, err);
}

}  // namespace qalamora::cli
