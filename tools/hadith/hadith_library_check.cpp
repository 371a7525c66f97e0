/*
 * Checks that a hadith library's book list, configuration and per-book files agree, returning one
 * line per problem. CheckHadithLibrary loads the list and config, checks the shared text settings,
 * then runs a BookCheck for each list section named by its position. A BookCheck reads the book's
 * settings and its tosh text files into an entry map. Only when both reads succeed does it go on
 * to check the kitab file, loc.ini, paging.ini and the list totals, and checkLoc relies on the
 * bab-to-kitab map that checkKitabs fills.
 */
#include "hadith/hadith_library_check.h"

#include <map>
#include <optional>
#include <set>

#include "hadith/hadith_book.h"
#include "hadith/hadith_library_files.h"
#include "hadith/hadith_settings.h"
#include "storage/atomic_file.h"
#include "storage/ini_document.h"
#include "text/number_rules.h"
#include "text/windows1256.h"

namespace qalamora::data {
namespace {

// A 32-bit whole number from `low` on, written without sign or leading zero.
std::optional<int> Number(const std::string& text, int low = 1) {
  // Leading zeros are refused so each number has one spelling, which lets later checks compare
  // entry numbers as text: "07" fails while "7" gives 7.
  if (text.size() > 1 && text.starts_with('0')) return std::nullopt;
  const std::optional<long long> value = DigitsNumber(text);
  if (!value || *value < low || *value > kMostEntries) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<IniDocument> Load(const std::string& root, const std::string& relative) {
  std::string bytes;
  if (!ReadWholeFile(ToFsPath(root + relative), bytes)) return std::nullopt;
  return IniDocument(std::move(bytes));
}

// Absent keys read as empty strings, and isHadith is true only for the exact value "1".
struct StoredEntry {
  bool isHadith = false;
  std::string hadno, kitab, bab;
};

const char* const kEntryKeys[] = {"hadith", "hadno", "kitab", "bab", "tost"};

// Long lists of problems from one broken book help nobody.
constexpr size_t kProblemsShownPerBook = 20;

// Borrows root, list and config by reference, so it must not outlive them; problems collect
// without a prefix and are prefixed and capped only in finish.
class BookCheck {
 public:
  BookCheck(const std::string& root, const IniDocument& list, const IniDocument& config, int book)
      : root_(root), list_(list), config_(config), book_(book), name_(std::to_string(book)) {}

  // A failed readSettings skips readEntries. The later checks need both the entry map and
  // secondStart_, so they run only after both reads succeed.
  std::vector<std::string> run() {
    if (!readSettings() || !readEntries()) return finish();
    checkKitabs();
    checkLoc();
    checkPaging();
    checkTotals();
    return finish();
  }

 private:
  void problem(const std::string& text) { problems_.push_back(text); }

  // Example: 23 problems give 20 prefixed lines and one more line saying 3 more problems.
  std::vector<std::string> finish() {
    std::vector<std::string> out;
    for (size_t i = 0; i < problems_.size() && i < kProblemsShownPerBook; ++i)
      out.push_back("hadith book " + name_ + ": " + problems_[i]);
    if (problems_.size() > kProblemsShownPerBook)
      out.push_back("hadith book " + name_ + ": ... and " +
                    std::to_string(problems_.size() - kProblemsShownPerBook) + " more problems");
    return out;
  }

  // Missing names are reported without stopping the check. Only a bad indexdoc or an unusable tos
  // returns false, because readEntries needs textFiles_ and secondStart_.
  bool readSettings() {
    if (!list_.value(name_, "inuse")) problem("e-books.ini has no inuse");
    if (list_.value(name_, "kitab").value_or("").empty())
      problem("e-books.ini has no kitab (book name)");
    for (const char* key : {"arab", "kitab"})
      if (config_.value(name_, key).value_or("").empty())
        problem(std::string("config.ini has no ") + key);
    if (config_.value("dir", name_).value_or("").empty()) problem("config.ini [dir] has no title");
    const std::string files = config_.value("indexdoc", name_).value_or("");
    if (files != "1" && files != "2") {
      problem("config.ini [indexdoc] says \"" + files + "\" text files; it must be 1 or 2");
      return false;
    }
    textFiles_ = files == "2" ? 2 : 1;
    // This tos in config.ini is the first entry stored in tosh2, not the hadith count that the
    // book list's tos holds.
    const auto tos = Number(config_.value(name_, "tos").value_or(""));
    if (!tos) {
      problem("config.ini tos is not an entry number, so no entry can be located");
      return false;
    }
    secondStart_ = *tos;
    return true;
  }

  // Both tosh files are tried. One beyond the configured count may be absent without a report, but
  // when present its entries are still read.
  bool readEntries() {
    for (int n = 1; n <= 2; ++n) {
      const std::string path = TextFile(book_, n);
      const std::optional<IniDocument> text = Load(root_, path);
      if (!text) {
        if (n <= textFiles_) problem(path + " is missing");
        continue;
      }
      for (const std::string& section : text->sections()) {
        const auto entry = Number(section);
        if (!entry) {
          problem(path + " holds the section [" + section + "], which is not an entry number");
          continue;
        }
        // Entries below secondStart_ belong in tosh1 and the rest in tosh2. Example: with tos 500,
        // entry 499 must be in tosh1 and entry 500 in tosh2; a misplaced entry is kept out of the
        // map.
        if ((*entry < secondStart_) != (n == 1)) {
          problem("entry " + section + " stands in " + path +
                  " but the program looks for it in tosh" + (n == 1 ? "2" : "1") + ".ini (tos " +
                  std::to_string(secondStart_) + ")");
          continue;
        }
        for (const char* key : kEntryKeys)
          if (!text->value(section, key)) problem("entry " + section + " has no " + key);
        StoredEntry stored;
        stored.isHadith = text->value(section, "hadith").value_or("") == "1";
        stored.hadno = text->value(section, "hadno").value_or("");
        stored.kitab = text->value(section, "kitab").value_or("");
        stored.bab = text->value(section, "bab").value_or("");
        if (!entries_.emplace(*entry, stored).second)
          problem("entry " + section + " is stored twice");
      }
    }
    if (entries_.empty()) problem("the text files hold no entries");
    return !entries_.empty();
  }

  // Only a stored non-hadith entry is a heading; a bad number, an unknown entry or a hadith entry
  // gives nullptr.
  const StoredEntry* heading(const std::string& entry) const {
    const auto number = Number(entry);
    if (!number) return nullptr;
    auto it = entries_.find(*number);
    return it == entries_.end() || it->second.isHadith ? nullptr : &it->second;
  }

  // Each section is a kitab heading entry whose keys are bab labels and whose values are bab
  // heading entries; the bab-to-kitab map built here is what checkLoc judges loc.ini by.
  void checkKitabs() {
    const std::optional<IniDocument> kitabs = Load(root_, KitabFile(book_));
    if (!kitabs) {
      problem(KitabFile(book_) + " is missing");
      return;
    }
    for (const std::string& kitab : kitabs->sections()) {
      const StoredEntry* kitabEntry = heading(kitab);
      if (!kitabEntry) {
        problem("kitab [" + kitab + "] is not a heading entry of the text files");
        continue;
      }
      if (kitabEntry->kitab.empty()) problem("kitab entry " + kitab + " has no title");
      std::set<std::string> labels;
      for (const std::string& label : kitabs->keys(kitab)) {
        // Labels that FoldIniName makes equal count as the same label.
        if (!labels.insert(FoldIniName(label)).second)
          problem("kitab " + kitab + " names bab \"" + label + "\" twice");
        const std::string bab = kitabs->value(kitab, label).value_or("");
        const StoredEntry* babEntry = heading(bab);
        if (!babEntry) {
          problem("bab \"" + label + "\" of kitab " + kitab + " points to " + bab +
                  ", not a heading entry");
          continue;
        }
        if (babEntry->kitab != kitab)
          problem("bab entry " + bab + " names kitab " + babEntry->kitab + ", not " + kitab);
        // When two kitabs name one bab, the first kitab is kept.
        babKitab_.emplace(bab, kitab);
      }
    }
    if (babKitab_.empty()) problem("the kitab file lists no bab");
  }

  // Each section names a bab entry and its values are hadith entries; every hadith must be listed
  // in exactly one bab whose fields agree with it.
  void checkLoc() {
    const std::string path = BookFolder(book_) + "/loc.ini";
    const std::optional<IniDocument> loc = Load(root_, path);
    if (!loc) {
      problem(path + " is missing");
      return;
    }
    std::map<int, std::string> listedIn;
    for (const std::string& bab : loc->sections()) {
      auto owner = babKitab_.find(bab);
      // An unknown bab is reported, yet its hadith are still checked, leaving out only the kitab
      // comparison.
      if (owner == babKitab_.end())
        problem("loc.ini lists hadith under [" + bab + "], which no kitab names as a bab");
      for (const std::string& key : loc->keys(bab)) {
        const std::string value = loc->value(bab, key).value_or("");
        const auto entry = Number(value);
        auto it = entry ? entries_.find(*entry) : entries_.end();
        if (it == entries_.end() || !it->second.isHadith) {
          problem("loc.ini [" + bab + "] " + key + " points to " + value + ", not a hadith entry");
          continue;
        }
        if (it->second.bab != bab)
          problem("hadith entry " + value + " names bab " + it->second.bab +
                  ", but loc.ini lists it under " + bab);
        if (owner != babKitab_.end() && it->second.kitab != owner->second)
          problem("hadith entry " + value + " names kitab " + it->second.kitab + ", not " +
                  owner->second);
        if (auto [seen, fresh] = listedIn.emplace(*entry, bab); !fresh)
          problem("hadith entry " + value + " is listed under bab " + seen->second + " and bab " +
                  bab);
      }
    }
    for (const auto& [entry, stored] : entries_)
      if (stored.isHadith && !listedIn.count(entry))
        problem("hadith entry " + std::to_string(entry) + " is in no bab of loc.ini");
  }

  // The [page] section maps printed numbers to hadith entries. It is checked from each hadith
  // outward and from each key back.
  void checkPaging() {
    const std::string path = BookFolder(book_) + "/paging.ini";
    const std::optional<IniDocument> paging = Load(root_, path);
    if (!paging) {
      problem(path + " is missing");
      return;
    }
    std::map<std::string, int> byNumber;
    for (const auto& [entry, stored] : entries_) {
      if (!stored.isHadith) continue;
      if (!Number(stored.hadno))
        problem("hadith entry " + std::to_string(entry) + " has the printed number \"" +
                stored.hadno + "\"");
      // Printed numbers are keyed as text, so even a non-numeric one is checked for duplicates;
      // only the first entry with a given number is checked against paging.ini.
      if (auto [it, fresh] = byNumber.emplace(stored.hadno, entry); !fresh)
        problem("printed number " + stored.hadno + " belongs to entries " +
                std::to_string(it->second) + " and " + std::to_string(entry));
      else if (paging->value("page", stored.hadno).value_or("") != std::to_string(entry))
        problem("paging.ini does not lead printed number " + stored.hadno + " to entry " +
                std::to_string(entry));
    }
    for (const std::string& hadno : paging->keys("page"))
      if (!byNumber.count(hadno))
        problem("paging.ini names printed number " + hadno + ", which no hadith carries");
  }

  // The list's tos must equal the hadith count, and comul must equal the highest valid printed
  // number, which stays 0 when no hadith has one.
  void checkTotals() {
    int hadith = 0, highest = 0;
    for (const auto& [entry, stored] : entries_) {
      if (!stored.isHadith) continue;
      ++hadith;
      if (auto number = Number(stored.hadno); number && *number > highest) highest = *number;
    }
    const std::string tos = list_.value(name_, "tos").value_or("");
    if (tos != std::to_string(hadith))
      problem("e-books.ini tos is \"" + tos + "\" but the book holds " + std::to_string(hadith) +
              " hadith");
    const std::string comul = list_.value(name_, "comul").value_or("");
    if (comul != std::to_string(highest))
      problem("e-books.ini comul is \"" + comul + "\" but the highest printed number is " +
              std::to_string(highest));
  }

  const std::string& root_;
  const IniDocument& list_;
  const IniDocument& config_;
  const int book_;
  const std::string name_;
  // textFiles_ is 1 or 2 after readSettings succeeds; secondStart_ is the first entry number kept
  // in tosh2.
  int textFiles_ = 1, secondStart_ = 0;
  std::map<int, StoredEntry> entries_;
  std::map<std::string, std::string> babKitab_;  // bab entry -> kitab entry
  std::vector<std::string> problems_;
};

}  // namespace

// A missing or empty book list, or a missing config, ends the check with that single problem.
std::vector<std::string> CheckHadithLibrary(const std::string& root) {
  std::vector<std::string> problems;
  const std::optional<IniDocument> list = Load(root, std::string(kBookListFile));
  const std::optional<IniDocument> config = Load(root, std::string(kHadithConfigFile));
  if (!list || list->sections().empty())
    return {"the hadith library has no book list (" + std::string(kBookListFile) + ")"};
  if (!config)
    return {"the hadith library has no configuration (" + std::string(kHadithConfigFile) + ")"};
  for (const HadithSettingRow& row : HadithSettingsTable())
    if (config->value(kHadithTextSection, row.key).value_or("").empty())
      problems.push_back("config.ini [textset] has no " + std::string(row.key));
  const std::vector<std::string> sections = list->sections();
  for (size_t i = 0; i < sections.size(); ++i) {
    // The i-th section must be named i+1. A misnamed one is reported and its book skipped, while
    // later sections are still judged by position. Example: sections 1 and 3 report position 2
    // named "3".
    if (sections[i] != std::to_string(i + 1)) {
      problems.push_back("e-books.ini section " + std::to_string(i + 1) + " is named \"" +
                         Windows1256ToUtf8(sections[i]) +
                         "\"; the program numbers books by position");
      continue;
    }
    for (std::string& line : BookCheck(root, *list, *config, static_cast<int>(i + 1)).run())
      problems.push_back(std::move(line));
  }
  return problems;
}

}  // namespace qalamora::data
