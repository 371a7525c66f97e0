/*
 * Stores and reads saved search results in the saved-results file's search section. A search
 * builds a record with SavedResultRecord, and SaveResult writes it under a fresh numeric key. The
 * window lists records through ReadSavedResults, which parses each with ParseRecord, then turns an
 * opened record into rows or a lookup string. Queries pass through StoredQuery when written and
 * ReadQuery when read, so characters outside the code page survive the round trip.
 */
#include "search/saved_results.h"

#include <algorithm>

#include "hadith/hadith_store.h"
#include "quran/surah_table.h"
#include "quran/text_catalogue.h"
#include "storage/cinifile.h"
#include "storage/file_lock.h"
#include "storage/folder_ini.h"
#include "storage/ini_document.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/number_rules.h"
#include "text/string_edit.h"
#include "text/windows1256.h"

namespace qalamora {
namespace {

// The query as the code-page file keeps it: a character the code page lacks
// as a numeric character reference, and an "&" that would begin one as
// "&#38;", so reading gives back exactly what was typed.
std::string StoredQuery(std::string_view utf8Query) {
  // Example: the typed query "a&#b" is stored as "a&#38;#b", so reading does not take "&#b" for a
  // reference. A character with no code-page byte, such as U+0438, becomes "&#1080;".
  std::string stored;
  const std::u32string query = DecodeUtf8(utf8Query);
  for (size_t i = 0; i < query.size(); ++i) {
    const std::optional<unsigned char> byte = UnicodeToWindows1256(query[i]);
    const bool beginsReference = query[i] == U'&' && i + 1 < query.size() && query[i + 1] == U'#';
    if (byte && !beginsReference)
      stored.push_back(static_cast<char>(*byte));
    else
      stored += "&#" + std::to_string(static_cast<unsigned long>(query[i])) + ";";
  }
  return stored;
}

// A decimal reference's character, or nullopt for what is no reference.
std::optional<char32_t> Reference(std::string_view digits) {
  // More than seven digits cannot name a code point. Zero, values above U+10FFFF and the surrogate
  // range D800 to DFFF are refused too.
  if (digits.empty() || digits.size() > 7) return std::nullopt;
  const std::optional<int64_t> n = WholeNumber<int64_t>(digits);
  if (!n || *n <= 0 || *n > 0x10FFFF || (*n >= 0xD800 && *n <= 0xDFFF)) return std::nullopt;
  return static_cast<char32_t>(*n);
}

// Records written before queries were kept this way are code-page text, and
// read as such.
std::string ReadQuery(std::string_view stored) {
  std::u32string query;
  for (size_t i = 0; i < stored.size();) {
    // "&#" starts a reference only when a ";" follows, the text between is all decimal digits, and
    // Reference accepts it. Otherwise the "&" is read as an ordinary code-page byte. For example,
    // "&#38;" gives "&", while "&#x41;" is read byte by byte.
    if (stored.compare(i, 2, "&#") == 0) {
      const size_t end = stored.find(';', i + 2);
      if (end != std::string_view::npos) {
        const std::string_view digits = stored.substr(i + 2, end - i - 2);
        const bool decimal = digits.find_first_not_of("0123456789") == std::string_view::npos;
        if (const auto c = decimal ? Reference(digits) : std::nullopt) {
          query.push_back(*c);
          i = end + 1;
          continue;
        }
      }
    }
    query.push_back(Windows1256ToUnicode(static_cast<unsigned char>(stored[i])));
    ++i;
  }
  return EncodeUtf8(query);
}

// name@type@keys@date@query@count. The query is the one field that may hold
// "@" (the reader typed it), so the fields around it are taken from both ends.
SavedResult ParseRecord(const std::string& key, const std::string& record) {
  std::vector<std::string> fields = Split(record, "@");
  SavedResult result;
  result.key = key;
  result.name = fields[0];
  if (fields.size() > 1) result.type = fields[1];
  result.opens = fields.size() >= 5;
  if (!result.opens) return result;
  result.rowKeys = Split(fields[2], ",");
  // The list ends with ","; the empty text after it is no row.
  result.rowKeys.pop_back();
  result.savedAt = fields[3];
  // With exactly five fields, the last one is the query and there is no count. With more, the last
  // is the count, and fields 4 up to it are rejoined with "@". Example: "abc@q@1#255_2,@d@a@b@1"
  // splits into seven fields, giving query "a@b" and count "1".
  const size_t queryEnd = fields.size() == 5 ? 5 : fields.size() - 1;
  std::string query;
  for (size_t f = 4; f < queryEnd; ++f) query += (f > 4 ? "@" : "") + fields[f];
  result.utf8Query = ReadQuery(query);
  if (queryEnd < fields.size()) result.count = fields.back();
  return result;
}

}  // namespace

std::string SavedResultRecord(std::string_view name, char type,
                              const std::vector<std::string>& rowKeys, std::string_view savedAt,
                              std::string_view utf8Query) {
  // Every row key is followed by a comma, the last one included, and the count is the number of
  // row keys. Example: name "abc", type 'q' and key "1#255_2" give "abc@q@1#255_2,@" + date + "@"
  // + stored query + "@1".
  std::string record = std::string(name) + "@" + type + "@";
  for (const std::string& key : rowKeys) record += key + ",";
  record += "@" + std::string(savedAt) + "@" + StoredQuery(utf8Query) + "@" +
            std::to_string(rowKeys.size());
  return record;
}

std::optional<std::string> SaveResult(const ProgramFolder& folder, std::string_view record) {
  const std::string path = folder.Path(kSavedResultsFile);
  // The lock is held from reading the section's keys until the record is written, so the key is
  // chosen and written under the same lock.
  const IniFileLock lock(path);
  const std::vector<std::string> keys = IniStore::Shared().keys(path, kSavedResultsSection);
  // Starting from 1 in an empty section makes the first record's key "2".
  int64_t last = 1;
  if (!keys.empty()) {
    if (const auto n = WholeNumber<int64_t>(keys.back())) {
      last = *n;
    } else {
      // A hand-written name last: go on after the largest number instead.
      for (const std::string& key : keys)
        if (const auto k = WholeNumber<int64_t>(key)) last = std::max(last, *k);
    }
  }
  auto taken = [&keys](const std::string& name) {
    const std::string folded = FoldIniName(name);
    for (const std::string& key : keys)
      if (FoldIniName(key) == folded) return true;
    return false;
  };
  // Example: keys "4" then "3" give last 3. Since "4" is taken, "5" is tried and used. Names are
  // compared after FoldIniName.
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
  // The checks run in the save command's order: blank, fewer than three bytes, then any of "#",
  // "@", "_" or "*". Only that last refusal makes the command start over.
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

std::vector<SavedResult> ReadSavedResults(const ProgramFolder& folder) {
  std::vector<SavedResult> out;
  const std::string path = folder.Path(kSavedResultsFile);
  for (const std::string& key : IniStore::Shared().keys(path, kSavedResultsSection)) {
    // Empty records are skipped; anything else is parsed, however few fields it has.
    const std::string record = ReadIniValue(folder, kSavedResultsFile, kSavedResultsSection, key);
    if (!record.empty()) out.push_back(ParseRecord(key, record));
  }
  return out;
}

std::string SavedResultLabel(const SavedResult& result) {
  const std::string kind = result.type == "q" ? "Quran" : result.type == "h" ? "Hadith" : "";
  return result.name + " (" + kind + ")";
}

std::vector<SavedResultRow> SavedResultRows(const ProgramFolder& folder,
                                            const SavedResult& result) {
  std::vector<SavedResultRow> rows;
  if (result.type != "q" && result.type != "h") return rows;
  for (const std::string& key : result.rowKeys) {
    if (result.type == "q") {
      // A verse key such as "1#255_2" gives "Ayat 255", the surah name for "2" and the list name
      // of text "1".
      const std::string textId = GetBefore(key, "#"), reference = GetAfter(key, "#");
      rows.push_back({key, "Ayat " + GetBefore(reference, "_"),
                      GetThisSurah(2, GetAfter(reference, "_"), false),
                      CatalogueValue(folder, textId, "listname")});
      continue;
    }
    // A hadith's kitab title takes two steps: the hadith's bab value names a bab entry of the same
    // book, and that entry's kitab value names the kitab entry holding the title.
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
  if (result.type != "q" && result.type != "h") return lookup;
  for (const std::string& row : result.rowKeys) {
    if (result.type == "q") {
      // Example: the verse row "1#255_2" adds "255:2;".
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
