/*
 * Checks a built folder: every catalogue section has every catalogue key, each text file kept in
 * the folder holds exactly the verses of every surah, and the juz table's keys are numbered from 1
 * with every verse in exactly one stretch. The Check functions return problem lines, and the Step
 * functions print them through Report and pass only when there are none.
 */
#include "texts/verify_texts.h"

#include <set>

#include "common/shipped_ini.h"
#include "quran/surah_table.h"
#include "storage/program_folder.h"
#include "text/number_rules.h"
#include "texts/juz_table.h"
#include "texts/text_catalogue.h"

namespace qalamora::data {
namespace {

// Shows at most 40 problems on err and gives a count for the rest; the good line goes to log only
// when the list is empty.
bool Report(const DataContext& ctx, const std::vector<std::string>& problems,
            const std::string& good) {
  constexpr size_t kShown = 40;
  for (size_t i = 0; i < problems.size() && i < kShown; ++i) ctx.err << "  " << problems[i] << "\n";
  if (problems.size() > kShown) ctx.err << "  ... and " << problems.size() - kShown << " more\n";
  if (problems.empty()) ctx.log << "  " << good << "\n";
  return problems.empty();
}

}  // namespace

std::vector<std::string> CheckTextFile(const IniDocument& file) {
  std::vector<std::string> problems, missing;
  std::set<int> surahs;
  int keys = 0;
  for (const std::string& section : file.sections()) {
    const int surah = WholeNumber(section).value_or(-1);
    // A name that is no surah number, or a surah already seen, is skipped together with its keys,
    // so those keys are neither counted nor checked.
    if (SurahVerseCount(surah) == 0 || !surahs.insert(surah).second) {
      problems.push_back("section [" + section + "] is not a new surah");
      continue;
    }
    const auto names = file.keys(section);
    keys += static_cast<int>(names.size());
    std::set<std::string> expected;
    for (int v = 1; v <= SurahVerseCount(surah); ++v)
      expected.insert(std::to_string(surah) + "_" + std::to_string(v));
    std::set<std::string> seen;
    for (const std::string& name : names) {
      // A key must be one of the surah's "s_v" names and must appear only once; only the first of
      // a repeated key is marked as seen.
      if (!expected.count(name) || !seen.insert(name).second)
        problems.push_back("[" + section + "] key " + name + " is not a new verse of surah " +
                           section);
      else if (file.value(section, name).value_or("").empty())
        problems.push_back("[" + section + "] " + name + " is empty");
    }
    for (const std::string& name : expected)
      if (!seen.count(name)) missing.push_back("[" + section + "] " + name);
  }
  // Then every verse of a surah that has no section at all.
  for (int s = 1; s <= kSurahCount; ++s)
    if (!surahs.count(s))
      for (int v = 1; v <= SurahVerseCount(s); ++v)
        missing.push_back("[" + std::to_string(s) + "] " + std::to_string(s) + "_" +
                          std::to_string(v));
  // A partial text would list thousands of verses; a few are worth naming.
  constexpr size_t kNamed = 10;
  // Past ten, a single line gives the count and the first missing verse, in section order.
  if (missing.size() <= kNamed)
    for (const std::string& verse : missing) problems.push_back(verse + " is missing");
  else
    problems.push_back(std::to_string(missing.size()) + " verses are missing, from " +
                       missing.front());
  // keys counts every key of an accepted section, whether good or not.
  if (keys != kVerseCount || surahs.size() != kSurahCount)
    problems.push_back(std::to_string(keys) + " keys in " + std::to_string(surahs.size()) +
                       " sections, not " + std::to_string(kVerseCount) + " in " +
                       std::to_string(kSurahCount));
  return problems;
}

std::vector<std::string> CheckCatalogueAndTexts(const std::string& root) {
  std::vector<std::string> problems;
  if (!FileExists(root + std::string(kCatalogueFile)))
    return {std::string(kCatalogueFile) + " is missing"};
  const IniDocument catalogue = ReadIniDocument(root + std::string(kCatalogueFile));
  const auto sections = catalogue.sections();
  // The picture pseudo-text must come first, and names are compared as folded by FoldIniName.
  if (sections.empty() || FoldIniName(sections.front()) != FoldIniName(kPictureText))
    problems.push_back(std::string(kCatalogueFile) + ": the first section is not " +
                       std::string(kPictureText));
  for (const std::string& name : sections) {
    for (std::string_view key : kCatalogueKeys)
      if (!catalogue.value(name, key))
        problems.push_back("[" + name + "] has no key " + std::string(key));
    // The picture and any text with fromcd "1" have no file to check here, but their keys were
    // still checked above.
    if (FoldIniName(name) == FoldIniName(kPictureText) ||
        catalogue.value(name, "fromcd").value_or("") == "1")
      continue;
    const std::string path = root + TextFilePath(name);
    if (!FileExists(path)) {
      problems.push_back(TextFilePath(name) + " is missing");
      continue;
    }
    for (const std::string& problem : CheckTextFile(ReadIniDocument(path)))
      problems.push_back(name + ": " + problem);
  }
  return problems;
}

std::vector<std::string> CheckJuzFile(const std::string& root) {
  if (!FileExists(root + std::string(kJuzFile))) return {std::string(kJuzFile) + " is missing"};
  const IniDocument file = ReadIniDocument(root + std::string(kJuzFile));
  std::vector<std::string> problems, values;
  const auto keys = file.keys("juz");
  // Keys must run "1", "2" and so on. At the first key that does not, collecting stops, so the
  // verses of any later stretches are also reported as in no stretch.
  for (size_t k = 0; k < keys.size(); ++k) {
    if (keys[k] != std::to_string(k + 1)) {
      problems.push_back("key " + keys[k] + " stands where key " + std::to_string(k + 1) +
                         " should");
      break;
    }
    values.push_back(file.value("juz", keys[k]).value_or(""));
  }
  for (const std::string& problem : CheckJuzTable(values)) problems.push_back(problem);
  return problems;
}

bool StepCheckTexts(const DataContext& ctx) {
  const IniDocument catalogue = ReadIniDocument(ctx.root + std::string(kCatalogueFile));
  // The count leaves out the picture section, and the line is shown only when no problems were
  // found.
  return Report(ctx, CheckCatalogueAndTexts(ctx.root),
                std::to_string(catalogue.sections().size() - 1) + " texts, each with " +
                    std::to_string(kVerseCount) + " verses in " + std::to_string(kSurahCount) +
                    " surahs");
}

bool StepCheckJuz(const DataContext& ctx) {
  const auto stretches = ReadIniDocument(ctx.root + std::string(kJuzFile)).keys("juz").size();
  return Report(ctx, CheckJuzFile(ctx.root),
                std::to_string(stretches) + " stretches; every verse in exactly one");
}

}  // namespace qalamora::data
