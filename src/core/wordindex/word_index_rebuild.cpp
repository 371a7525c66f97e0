#include "wordindex/word_index_rebuild.h"

#include <optional>

#include "quran/surah_table.h"
#include "storage/data_files.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "text/windows1256.h"

namespace qalamora {
namespace {

// Every verse of the text in book order; nullopt, with the first missing
// verse named, when the text is not whole (an index of part of the book would
// drop words the reader can find today).
std::optional<std::vector<VerseText>> WholeText(const ProgramFolder& folder, const char* name,
                                                std::string& error) {
  const std::string path = folder.Path(std::string(kTranslationFolder) + name + ".ini");
  const auto document = IniStore::Shared().document(path);
  std::vector<VerseText> verses;
  verses.reserve(kVerseCount);
  for (int surah = 1; surah <= kSurahCount; ++surah) {
    const std::string section = std::to_string(surah);
    for (int verse = 1; verse <= SurahVerseCount(surah); ++verse) {
      std::string key = section + "_" + std::to_string(verse);
      std::optional<std::string> text = document->value(section, key);
      if (!text) {
        error = std::string("the text ") + name + " lacks verse " + std::to_string(verse) + ":" +
                section;
        return std::nullopt;
      }
      verses.push_back({std::move(key), std::move(*text)});
    }
  }
  return verses;
}

}  // namespace

WordIndexRebuild RebuildWordIndex(const ProgramFolder& folder) {
  WordIndexRebuild rebuild;
  const auto qurA = WholeText(folder, "qur_a", rebuild.error);
  if (!qurA) return rebuild;
  const auto qurc = WholeText(folder, "qurc", rebuild.error);
  if (!qurc) return rebuild;
  const WordIndex index = BuildWordIndex(*qurA, *qurc);
  if (!index.problems.empty()) {
    rebuild.error =
        "the texts qur_a and qurc do not agree: " + Windows1256ToUtf8(index.problems.front()) +
        (index.problems.size() > 1 ? " (and " + std::to_string(index.problems.size() - 1) + " more)"
                                   : "");
    return rebuild;
  }
  rebuild.files = FormatWordIndex(index);
  rebuild.words = index.entries.size();
  return rebuild;
}

}  // namespace qalamora
