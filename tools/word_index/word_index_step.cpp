/*
 * Builds the word index files from the qur_a and qurc verse texts and the surah names in a JSON
 * package, and checks files already written. BuildWordIndexFiles reads all inputs and lets
 * BuildWordIndex compare the texts. It then formats the results and writes each file only when its
 * bytes change. VerifyWordIndexFiles reads the files back through the shared IniStore and
 * cross-checks keys, headings and verse maps. It then requires every word of qurc to be covered by
 * the index. Problems go to ctx.err, and at most ten of them are shown.
 */
#include "word_index/word_index_step.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "quran/surah_table.h"
#include "storage/atomic_file.h"
#include "storage/data_files.h"
#include "storage/ini_store.h"
#include "text/number_rules.h"
#include "text/string_edit.h"
#include "text/windows1256.h"
#include "wordindex/word_index_build.h"
#include "wordindex/word_index_format.h"

namespace qalamora::data {
namespace {

constexpr const char* kSurahNamesJson = "/quran-json/dist/chapters/index.json";
constexpr size_t kProblemsShown = 10;

std::string TextPath(const DataContext& ctx, const char* name) {
  return ctx.root + TextFilePath(name);
}

// Every verse of a text in book order; nullopt (and the reason told) when the
// file or any verse is missing.
std::optional<std::vector<VerseText>> ReadVerseTexts(const DataContext& ctx, const char* name) {
  const std::string path = TextPath(ctx, name);
  if (!std::filesystem::exists(ToFsPath(path))) {
    ctx.err << path << " is missing: the texts are built first\n";
    return std::nullopt;
  }
  IniStore& store = IniStore::Shared();
  std::vector<VerseText> verses;
  verses.reserve(kVerseCount);
  int missing = 0;
  // Keys take the form surah_verse, such as 2_255 in section 2, and verses are read in book order.
  for (int surah = 1; surah <= kSurahCount; ++surah) {
    const std::string section = std::to_string(surah);
    for (int verse = 1; verse <= SurahVerseCount(surah); ++verse) {
      std::string key = section + "_" + std::to_string(verse);
      std::optional<std::string> text = store.value(path, section, key);
      if (!text) {
        // Only the first gap is named and the total follows after the loop, so a text missing many
        // verses gives two lines, not one per verse.
        if (missing++ == 0) ctx.err << path << " lacks verse " << key << "\n";
        continue;
      }
      verses.push_back({std::move(key), std::move(*text)});
    }
  }
  if (missing > 0) {
    ctx.err << path << " lacks " << missing << " verses\n";
    return std::nullopt;
  }
  return verses;
}

std::optional<std::vector<std::string>> ReadSurahNames(const DataContext& ctx) {
  const std::string path = ctx.packages + kSurahNamesJson;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    ctx.err << "cannot read " << path << " (run the set-up script)\n";
    return std::nullopt;
  }
  // A file that is not a JSON array yields an empty array, which the count check below rejects.
  const QJsonArray chapters = QJsonDocument::fromJson(file.readAll()).array();
  std::vector<std::string> names;
  for (const QJsonValue& chapter : chapters) {
    const QJsonObject object = chapter.toObject();
    const std::optional<std::string> name =
        Utf8ToWindows1256(object.value("name").toString().toStdString());
    // Stops at the first chapter whose id is not the next number, or whose name is empty or cannot
    // be put into Windows-1256. The count check then fails because names is short.
    if (object.value("id").toInt() != static_cast<int>(names.size()) + 1 || !name || name->empty())
      break;
    names.push_back(*name);
  }
  // Both counts are tested because names alone would pass a file with extra chapters after the
  // last surah.
  if (names.size() != kSurahCount || chapters.size() != kSurahCount) {
    ctx.err << path << ": expected the " << kSurahCount << " surahs in order with Arabic names\n";
    return std::nullopt;
  }
  return names;
}

// Leaves a file alone when it already holds these bytes.
bool WriteShippedIni(const DataContext& ctx, std::string_view relative, std::string bytes) {
  const std::string path = ctx.root + std::string(relative);
  std::string old;
  // An unchanged file is not rewritten, so it keeps its time stamp. An unreadable or differing
  // file goes through IniStore::replaceFile.
  if (ReadWholeFile(ToFsPath(path), old) && old == bytes) return true;
  if (IniStore::Shared().replaceFile(path, std::move(bytes))) return true;
  ctx.err << "cannot write " << path << "\n";
  return false;
}

void ReportProblems(const DataContext& ctx, const std::vector<std::string>& problems) {
  for (size_t i = 0; i < problems.size() && i < kProblemsShown; ++i) {
    // Problem texts are Windows-1256, like the INI data, so they are converted to UTF-8 for
    // output.
    ctx.err << "  " << Windows1256ToUtf8(problems[i]) << "\n";
  }
  if (problems.size() > kProblemsShown)
    ctx.err << "  ... " << problems.size() << " problems in all\n";
}

bool IsVerseReference(const std::string& reference) {
  // The reference puts the verse first, then the surah: "7:2" is verse 7 of surah 2 and is
  // accepted only if surah 2 has at least 7 verses. A part that is not a number becomes -1 and
  // fails the range test.
  const std::vector<std::string> parts = Split(reference, ":");
  if (parts.size() != 2) return false;
  const int verse = WholeNumber(parts[0]).value_or(-1), surah = WholeNumber(parts[1]).value_or(-1);
  return surah >= 1 && surah <= kSurahCount && verse >= 1 && verse <= SurahVerseCount(surah);
}

}  // namespace

bool BuildWordIndexFiles(const DataContext& ctx) {
  const auto started = std::chrono::steady_clock::now();
  // All three inputs are read before the check, so one run reports every missing input and not
  // just the first.
  const auto qurA = ReadVerseTexts(ctx, "qur_a");
  const auto qurc = ReadVerseTexts(ctx, "qurc");
  const auto names = ReadSurahNames(ctx);
  if (!qurA || !qurc || !names) return false;

  const WordIndex index = BuildWordIndex(*qurA, *qurc);
  // Any disagreement between qur_a and qurc stops the step before any file is touched.
  if (!index.problems.empty()) {
    ctx.err << "the texts do not agree:\n";
    ReportProblems(ctx, index.problems);
    return false;
  }
  WordIndexFileTexts files = FormatWordIndex(index);
  std::error_code error;
  // The error code keeps a failure from throwing. A directory that cannot be made shows up as a
  // failed write below.
  std::filesystem::create_directories(ToFsPath(ctx.root + "/data/mujam"), error);
  // The && chain stops at the first failed write, so later files stay as they were.
  const bool written = WriteShippedIni(ctx, kMujamWordFile, std::move(files.wordList)) &&
                       WriteShippedIni(ctx, kMujamHeadingFile, std::move(files.wordHeading)) &&
                       WriteShippedIni(ctx, kMujamMapFile, std::move(files.wordMap)) &&
                       WriteShippedIni(ctx, kMujamSurahFile, FormatSurahNames(*names));
  if (!written) return false;

  size_t unmapped = 0;
  // An empty verse map marks a word that is not listed by verse; the log line reports these as
  // words over kMaxMappedOccurrences.
  for (const WordEntry& entry : index.entries) unmapped += entry.map.empty() ? 1 : 0;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char timing[32];
  std::snprintf(timing, sizeof timing, "%.2f s", seconds);
  ctx.log << "  " << index.entries.size() << " words in " << kWordGroupNames.size() << " groups, "
          << unmapped << " of them over " << kMaxMappedOccurrences << " times (" << timing << ")\n";
  return true;
}

bool VerifyWordIndexFiles(const DataContext& ctx) {
  IniStore& store = IniStore::Shared();
  const std::string listPath = ctx.root + std::string(kMujamWordFile),
                    headingPath = ctx.root + std::string(kMujamHeadingFile),
                    mapPath = ctx.root + std::string(kMujamMapFile);
  std::vector<std::string> problems;
  // One ordered set spans all groups, so it catches a key repeated in another group, not only
  // within one section.
  std::set<std::string> keys;
  std::unordered_set<std::string> overLimit;    // highlight forms without a verse list
  std::unordered_set<std::string> listedWords;  // highlight form + "\n" + verse reference
  for (int group = kFirstWordGroup; group <= kLastWordGroup; ++group) {
    const std::string section = std::to_string(group);
    for (const std::string& key : store.keys(listPath, section)) {
      if (!keys.insert(key).second)
        problems.push_back("word key " + key + " stands more than once");
      const std::optional<std::string> heading = store.value(headingPath, section, key);
      const std::optional<std::string> map = store.value(mapPath, kMujamMapSection, key);
      if (!heading || heading->empty() || !map) {
        problems.push_back("word key " + key + " lacks its heading or its verse map");
        continue;
      }
      // An empty map marks an over-limit word, and its heading is then accepted in any verse of
      // qurc.
      if (map->empty()) {
        overLimit.insert(*heading);
        continue;
      }
      // A valid map ends with a comma, as in "1:2,5:2,", so the last piece must be empty. That
      // piece is dropped before the references are checked.
      std::vector<std::string> references = Split(*map, ",");
      if (!references.back().empty())
        problems.push_back("the verse map of " + key + " does not end with ','");
      references.pop_back();
      for (const std::string& reference : references) {
        if (!IsVerseReference(reference))
          problems.push_back("the verse map of " + key + " holds '" + reference + "'");
        // Each reference is stored together with its heading, so the qurc pass can ask whether
        // that exact word was listed for that verse.
        listedWords.insert(*heading + "\n" + reference);
      }
    }
  }
  if (keys.empty()) problems.push_back(listPath + " lists no words");

  // Every nonempty word of each qurc verse must be an over-limit heading or be listed under the
  // reference of its own verse.
  if (const auto qurc = ReadVerseTexts(ctx, "qurc")) {
    for (const VerseText& verse : *qurc) {
      const std::string reference = VerseReferenceOfKey(verse.key);
      for (const std::string& word : Split(verse.text, " ")) {
        if (word.empty() || overLimit.count(word) || listedWords.count(word + "\n" + reference))
          continue;
        problems.push_back("verse " + verse.key + ": '" + word + "' is not in the word index");
      }
    }
  } else {
    problems.push_back("qurc cannot be read");
  }

  // chaps.ini must hold a nonempty name for each surah from 1 to kSurahCount.
  for (int surah = 1; surah <= kSurahCount; ++surah) {
    const auto name = store.value(ctx.root + std::string(kMujamSurahFile), kMujamSurahSection,
                                  std::to_string(surah));
    if (!name || name->empty())
      problems.push_back("chaps.ini has no name for surah " + std::to_string(surah));
  }

  if (problems.empty()) return true;
  ReportProblems(ctx, problems);
  return false;
}

}  // namespace qalamora::data
