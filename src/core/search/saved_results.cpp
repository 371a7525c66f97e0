#include "search/saved_results.h"

#include <algorithm>
#include <charconv>

#include "hadith/hadith_store.h"
#include "quran/surah_table.h"
#include "quran/text_catalogue.h"
#include "storage/cinifile.h"
#include "storage/ini_document.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/string_edit.h"

namespace qalamora {
namespace {

// A whole decimal number of 64 bits, or nullopt.
std::optional<int64_t> WholeNumber(std::string_view text) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// text id + "#" + verse + "_" + surah, naming a verse of the surah table.
bool NamesVerse(std::string_view rowKey) {
  const size_t hash = rowKey.find('#');
  if (hash == 0 || hash == std::string_view::npos) return false;
  const std::string_view reference = rowKey.substr(hash + 1);
  const size_t bar = reference.find('_');
  if (bar == std::string_view::npos) return false;
  const int verse = ParseNumber(reference.substr(0, bar));
  const int surah = ParseNumber(reference.substr(bar + 1));
  return verse >= 1 && verse <= SurahVerseCount(surah);
}

// book + "_" + entry, both whole numbers; a "*" of a lookup node key may stay.
bool NamesHadith(std::string_view rowKey) {
  std::string bare(rowKey);
  std::erase(bare, '*');
  const HadithKeyParts parts = SplitHadithKey(bare);
  return !parts.book.empty() && WholeNumber(parts.book) && WholeNumber(parts.entry);
}

std::optional<std::string> RecordProblem(const std::vector<std::string>& fields,
                                         SavedResult& result) {
  if (fields.size() < 6) return "a field is missing";
  if (fields[1] != "q" && fields[1] != "h") return "unknown type '" + fields[1] + "'";
  result.name = fields[0];
  result.type = fields[1][0];
  result.rowKeys = Split(fields[2], ",");
  // The list ends with ","; the empty text after it is no row.
  if (result.rowKeys.back().empty()) result.rowKeys.pop_back();
  if (result.rowKeys.empty()) return "no rows";
  for (const std::string& row : result.rowKeys)
    if (result.type == 'q' ? !NamesVerse(row) : !NamesHadith(row))
      return "row key '" + row + "' names no " + (result.type == 'q' ? "verse" : "hadith");
  const std::optional<int64_t> count = WholeNumber(fields[5]);
  if (!count) return "count '" + fields[5] + "' is not a number";
  result.savedAt = fields[3];
  result.query = fields[4];
  result.count = *count;
  return std::nullopt;
}

}  // namespace

std::string SavedResultRecord(std::string_view name, char type,
                              const std::vector<std::string>& rowKeys, std::string_view savedAt,
                              std::string_view query) {
  std::string record = std::string(name) + "@" + type + "@";
  for (const std::string& key : rowKeys) record += key + ",";
  record +=
      "@" + std::string(savedAt) + "@" + std::string(query) + "@" + std::to_string(rowKeys.size());
  return record;
}

std::optional<std::string> SaveResult(const ProgramFolder& folder, std::string_view record) {
  const std::string path = folder.Path(kSavedResultsFile);
  const std::vector<std::string> keys = IniStore::Shared().keys(path, kSavedResultsSection);
  int64_t last = 1;
  if (!keys.empty()) {
    if (const auto n = WholeNumber(keys.back())) {
      last = *n;
    } else {
      // A hand-written name last: go on after the largest number instead.
      for (const std::string& key : keys)
        if (const auto k = WholeNumber(key)) last = std::max(last, *k);
    }
  }
  auto taken = [&keys](const std::string& name) {
    const std::string folded = FoldIniName(name);
    for (const std::string& key : keys)
      if (FoldIniName(key) == folded) return true;
    return false;
  };
  std::string key = std::to_string(last + 1);
  for (int64_t next = last + 2; taken(key); ++next) key = std::to_string(next);
  cInifile ini;
  ini.path = path;
  ini.Section = kSavedResultsSection;
  ini.Key = key;
  ini.Value(record);
  if (!ini.Success()) return std::nullopt;
  return key;
}

std::optional<ResultNameProblem> CheckResultName(std::string_view name) {
  if (Trim(name).empty())
    return ResultNameProblem{{"Please insert a name!", "No name!", NoticeIcon::Exclamation}};
  if (name.size() < 3)
    return ResultNameProblem{
        {"The name must be more than 3 chars.", "Name too short!", NoticeIcon::Exclamation}};
  if (name.find_first_of("#@_*") != std::string_view::npos)
    return ResultNameProblem{
        {"The name contains invalid chars!.", "Invalid Char in Name", NoticeIcon::Information},
        true};
  return std::nullopt;
}

std::vector<StoredResult> AllSavedResults(const ProgramFolder& folder) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kSavedResultsFile);
  std::vector<StoredResult> records;
  for (const std::string& key : store.keys(path, kSavedResultsSection))
    records.push_back({key, store.value(path, kSavedResultsSection, key).value_or("")});
  return records;
}

bool DeleteSavedResult(const ProgramFolder& folder, std::string_view key) {
  return IniStore::Shared().removeKey(folder.Path(kSavedResultsFile), kSavedResultsSection, key);
}

SavedResults ReadSavedResults(const ProgramFolder& folder) {
  SavedResults out;
  const std::string path = folder.Path(kSavedResultsFile);
  for (const std::string& key : IniStore::Shared().keys(path, kSavedResultsSection)) {
    const std::string record = folder.ReadIniValue(kSavedResultsFile, kSavedResultsSection, key);
    if (record.empty()) continue;
    SavedResult result;
    result.key = key;
    if (auto problem = RecordProblem(Split(record, "@"), result))
      out.skipped.push_back({key, std::move(*problem)});
    else
      out.records.push_back(std::move(result));
  }
  return out;
}

std::string SavedResultLabel(const SavedResult& result) {
  return result.name + " (" + (result.type == 'q' ? "Quran" : "Hadith") + ")";
}

std::vector<SavedResultRow> SavedResultRows(const ProgramFolder& folder,
                                            const SavedResult& result) {
  std::vector<SavedResultRow> rows;
  for (const std::string& key : result.rowKeys) {
    if (result.type == 'q') {
      const std::string textId = GetBefore(key, "#"), reference = GetAfter(key, "#");
      rows.push_back({key, "Ayat " + GetBefore(reference, "_"),
                      GetThisSurah(2, GetAfter(reference, "_"), false),
                      CatalogueValue(folder, textId, "listname")});
      continue;
    }
    const std::string book = GetBefore(key, "_");
    const std::string bab = GetHadithValue(folder, key, "bab");
    const std::string kitab = GetHadithValue(folder, book + "_" + bab, "kitab");
    rows.push_back({key, "Hadith " + GetHadithValue(folder, key, "hadno"),
                    GetConfigH(folder, book, "kitab"),
                    GetHadithValue(folder, book + "_" + kitab, "kitab")});
  }
  return rows;
}

std::string SavedResultLookup(const ProgramFolder& folder, const SavedResult& result) {
  std::string lookup;
  for (const std::string& row : result.rowKeys) {
    if (result.type == 'q') {
      lookup += Replaced(GetAfter(row, "#"), "_", ":") + ";";
    } else {
      // A "*" (a lookup node's mark) would hide the hadith from the store.
      std::string key = row;
      std::erase(key, '*');
      lookup += "*" + GetHadithValue(folder, key, "hadno") + ":" + GetBefore(key, "_") + ";";
    }
  }
  if (!lookup.empty()) lookup.pop_back();
  return lookup;
}

}  // namespace qalamora
