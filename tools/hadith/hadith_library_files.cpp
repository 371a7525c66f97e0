/*
 * Lays out one hadith book's files and settings in the library's INI form. BookFiles turns a
 * HadithBook into the text of its kitab file, loc.ini, paging.ini and tosh files, numbering
 * entries by their 1-based position in book.entries. The Put functions write the matching values
 * into the book list and config documents, and written values pass through IniValueText.
 */
#include "hadith/hadith_library_files.h"

#include <map>
#include <utility>

#include "hadith/hadith_settings.h"

namespace qalamora::data {
namespace {

constexpr const char* kEol = "\r\n";

class IniWriter {
 public:
  void section(const std::string& name) { bytes_ += "[" + name + "]" + kEol; }
  void key(const std::string& name, std::string_view value) {
    bytes_ += name + "=" + IniValueText(value) + kEol;
  }
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

void Set(IniDocument& doc, const std::string& section, const std::string& key,
         std::string_view value) {
  doc.set(section, key, IniValueText(value));
}

}  // namespace

std::string BookFolder(int book) { return std::string(kHadithFolder) + std::to_string(book); }
std::string KitabFile(int book) {
  return std::string(kKitabFolder) + std::to_string(book) + ".ini";
}
std::string TextFile(int book, int n) {
  return BookFolder(book) + "/tosh" + std::to_string(n) + ".ini";
}

// Example: a value with a leading space is written as " a", and a value already wrapped in
// matching quotes gains an outer pair of double quotes; other values pass unchanged.
std::string IniValueText(std::string_view value) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                      value.back() == value.front();
  if (!value.empty() && (quoted || blank(value.front()) || blank(value.back())))
    return "\"" + std::string(value) + "\"";
  return std::string(value);
}

std::vector<LibraryFile> BookFiles(const HadithBook& book, int number) {
  // In the kitab file, each section is a kitab entry whose keys are bab labels and whose values
  // are bab entries. In loc.ini, each bab entry gets a section with keys x1, x2 and so on, holding
  // its hadith entries in order.
  IniWriter kitabs, loc, paging, text[2];
  for (const KitabIndex& kitab : book.kitabs) {
    kitabs.section(std::to_string(kitab.entry));
    for (const BabIndex& bab : kitab.babs) {
      kitabs.key(bab.label, std::to_string(bab.entry));
      loc.section(std::to_string(bab.entry));
      for (size_t i = 0; i < bab.hadith.size(); ++i)
        loc.key("x" + std::to_string(i + 1), std::to_string(bab.hadith[i]));
    }
  }
  // paging.ini in printed-number order reads best by hand.
  std::map<int, int> pages;
  // Keyed by the numeric printed number, so a repeated number keeps the entry that comes first.
  for (size_t i = 0; i < book.entries.size(); ++i) {
    const HadithEntry& entry = book.entries[i];
    if (entry.isHadith) pages.emplace(std::stoi(entry.hadno), static_cast<int>(i + 1));
  }
  paging.section("page");
  for (const auto& [hadno, entry] : pages) paging.key(std::to_string(hadno), std::to_string(entry));
  for (size_t i = 0; i < book.entries.size(); ++i) {
    const int entryNumber = static_cast<int>(i + 1);
    const HadithEntry& entry = book.entries[i];
    // Entries before secondFileStart go to tosh1 and the rest go to tosh2, the same split the
    // checker enforces through config tos.
    IniWriter& file = text[entryNumber < book.secondFileStart ? 0 : 1];
    file.section(std::to_string(entryNumber));
    file.key("hadith", entry.isHadith ? "1" : "0");
    file.key("hadno", entry.hadno);
    file.key("kitab", entry.kitab);
    file.key("bab", entry.bab);
    file.key("tost", entry.tost);
  }
  std::vector<LibraryFile> files = {
      {KitabFile(number), kitabs.take()},
      {BookFolder(number) + "/loc.ini", loc.take()},
      {BookFolder(number) + "/paging.ini", paging.take()},
      {TextFile(number, 1), text[0].take()},
  };
  // text[1] is returned only for a book with two text files.
  if (book.textFiles == 2) files.push_back({TextFile(number, 2), text[1].take()});
  return files;
}

void PutBookInList(IniDocument& list, const HadithBook& book, int number) {
  const std::string section = std::to_string(number);
  // An inuse value already in the list is kept; only an absent one is set to 1.
  if (!list.value(section, "inuse")) Set(list, section, "inuse", "1");
  Set(list, section, "kitab", book.title);
  Set(list, section, "comul", std::to_string(book.highestNumber));
  Set(list, section, "tos", std::to_string(book.hadithCount));
}

// Config tos receives secondFileStart, whereas the list's tos receives the hadith count.
void PutBookInConfig(IniDocument& config, const HadithBook& book, int number) {
  const std::string section = std::to_string(number);
  Set(config, "indexdoc", section, std::to_string(book.textFiles));
  Set(config, "dir", section, book.title);
  Set(config, section, "tos", std::to_string(book.secondFileStart));
  Set(config, section, "arab", book.arabicTitle);
  Set(config, section, "kitab", book.title);
}

// Only absent keys get their default; a key present with an empty value is left as it is.
void PutMissingTextSettings(IniDocument& config) {
  for (const HadithSettingRow& row : HadithSettingsTable())
    if (!config.value(kHadithTextSection, row.key))
      Set(config, std::string(kHadithTextSection), std::string(row.key), row.defaultValue);
}

}  // namespace qalamora::data
