/*
 * Turns the lookup language into a result tree element by element. Run splits the text on ";", and
 * RunElement sends each element, or each item of a comma list, to LookupRange or LookupSingle.
 * Those check the numbers, make the surah or book root through CreateLookupMaster, then add
 * children. keys_ stops any node key from being added twice, while accepted_ still counts repeats,
 * so Run can tell whether an element named anything. Reject and Log write to one capped log, and
 * only lookup box mode logs or sets the report flag. Take moves the result out, so one tree serves
 * one run.
 */
#include "lookup/lookup_run.h"

#include <algorithm>
#include <optional>

#include "hadith/hadith_store.h"
#include "lookup/lookup_parts.h"
#include "quran/surah_table.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/number_rules.h"
#include "text/string_edit.h"

namespace qalamora {
namespace {

bool Has(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// Only the verse part decides whether an element is a range: surah names hold
// "-" ("255:al-baqarah" is one verse). Without ":" the whole element counts.
std::string_view VersePart(std::string_view element) {
  return element.substr(0, element.find(':'));
}

// Removes every '*', not just the leading hadith mark; LookupSingle applies it to verse numbers
// too.
std::string WithoutStars(std::string_view text) {
  std::string out(text);
  std::erase(out, '*');
  return out;
}

// "2:255" written surah first: "255:2" when that names a verse. Only a plain
// verse element of two whole numbers is read this way.
std::optional<std::string> VerseFirst(std::string_view element) {
  if (element.starts_with('*') || Has(element, ',') || Has(element, '-') || !Has(element, ':'))
    return std::nullopt;
  const LookupNumber surah = ReadLookupNumber(GetBefore(element, ":"));
  const LookupNumber verse = ReadLookupNumber(GetAfter(element, ":"));
  if (surah.fault != LookupNumberFault::kNone || verse.fault != LookupNumberFault::kNone)
    return std::nullopt;
  // Reads the element reversed: for "2:255", surah 2 and its verse 255. It is turned only if 255
  // lies within that surah's verse count, and a number naming no surah has count 0, so it never
  // turns.
  const int count = LookupSurahVerseCount(std::to_string(surah.value));
  if (verse.value < 1 || verse.value > count) return std::nullopt;
  return std::to_string(verse.value) + ":" + std::to_string(surah.value);
}

}  // namespace

LookupTree::LookupTree(const ProgramFolder& folder, Mode mode) : folder_(folder), mode_(mode) {}

void LookupTree::Run(std::string_view query) {
  std::string text(query);
  // Only batch text is trimmed and its spaces tightened; lookup box text keeps its blanks, since
  // the number readers trim each part themselves.
  if (mode_ == Mode::kBatch) {
    text = Trim(text);
    ReplaceAll(text, "  ", " ");
  }
  std::string verseFirst;  // the lookup with each surah-first element turned round
  bool turned = false;
  for (std::string_view element : SplitViews(text, ";")) {
    // The separator goes in before blank elements too, so verseFirst keeps the elements'
    // positions.
    if (!verseFirst.empty()) verseFirst += ';';
    if (Trim(element).empty()) {
      // Returning here also leaves verseFirstLookup unset for the batch run.
      if (mode_ == Mode::kBatch) return;
      continue;
    }
    const size_t before = accepted_;
    // An element counts as naming nothing when RunElement handled it (it was not reserved) yet
    // accepted_ did not move; a repeat of an earlier verse still counts as named. Other elements,
    // and every element in batch mode, are copied as typed.
    if (!RunElement(element) || accepted_ != before || mode_ != Mode::kLookupBox) {
      verseFirst += element;
      continue;
    }
    // An element that names nothing always opens the report, whatever its log
    // lines: a reader must never be left with a silent empty result.
    result_.reportNeeded = true;
    const std::optional<std::string> turnedRound = VerseFirst(element);
    verseFirst += turnedRound.value_or(std::string(element));
    turned = turned || turnedRound.has_value();
  }
  // Stays empty unless at least one element was turned, so the report offers a rerun only then.
  if (turned) result_.verseFirstLookup = std::move(verseFirst);
}

bool LookupTree::RunElement(std::string_view element) {
  // Run skips blank elements, so front() always has a character here.
  const bool isHadith = element.front() == '*';
  const bool list = Has(element, ',');
  // Example "1-3:2" is a range; "1,4-6:2" is a list, whose range items are split out below.
  if (Has(VersePart(element), '-') && !list) {
    LookupRange(isHadith, element);
    return true;
  }
  if (list) {
    // Example "1,4-6:2" runs "1:2" as a single and "4-6:2" as a range with the same part; a
    // leading '*' stays on the first item only, so isHadith carries it to the rest.
    const std::string verses = GetBefore(element, ":");
    const std::string part = GetAfter(element, ":");
    // No ":", no items: a pasted sentence with commas lands here.
    if (verses.empty()) {
      Reject("ERROR: No Surah Given - " + std::string(element));
      return true;
    }
    for (std::string_view item : SplitViews(verses, ",")) {
      const std::string sub = std::string(item) + ":" + part;
      if (Has(item, '-'))
        LookupRange(isHadith, sub);
      else
        LookupSingle(isHadith, sub);
    }
    return true;
  }
  if (Has(element, '@')) return false;  // reserved
  LookupSingle(isHadith, element);
  return true;
}

void LookupTree::Reject(std::string message) {
  // The batch runner never opens the report window.
  if (mode_ == Mode::kLookupBox) result_.reportNeeded = true;
  Log(std::move(message));
}

void LookupTree::Log(std::string line) {
  if (mode_ != Mode::kLookupBox || LogFull()) return;
  // The line that would fill the last slot becomes the overflow notice: with 10000 as the cap,
  // 9999 messages are kept, then the notice, and LogFull drops everything after.
  if (result_.log.size() + 1 == kLongestLookupLog)
    line = "ERROR: More than " + std::to_string(kLongestLookupLog - 1) +
           " messages, the rest are not listed";
  result_.log.push_back(std::move(line));
}

bool LookupTree::LogFull() const { return result_.log.size() >= kLongestLookupLog; }

bool LookupTree::CheckNumber(std::string_view text, std::string_view element) {
  // Reads the text only to classify it; callers read it again for its value.
  switch (ReadLookupNumber(text).fault) {
    case LookupNumberFault::kNone:
      return true;
    case LookupNumberFault::kNotWhole:
      Reject("ERROR: Not a Whole Number - " + std::string(element));
      return false;
    case LookupNumberFault::kTooLarge:
      Reject("ERROR: Number Above 32767 - " + std::string(element));
      return false;
  }
  return false;
}

bool LookupTree::AddNode(TreeNodeData node) {
  // A key already in keys_ adds nothing, so the first node with a key keeps its place in tree
  // order.
  if (!keys_.insert(node.key).second) return false;
  result_.nodes.push_back(std::move(node));
  return true;
}

void LookupTree::AddVerse(const std::string& surah, int verse) {
  // Counted before the duplicate check, which is what lets Run treat a repeated verse as named.
  ++accepted_;
  const std::string number = std::to_string(verse);
  TreeNodeData node;
  // Example: surah 2 verse 255 gives key "2_255" under parent "root_2".
  node.key = surah + "_" + number;
  node.text = (mode_ == Mode::kBatch ? "Verse " : "Ayat ") + number;
  node.parent = "root_" + surah;
  AddNode(std::move(node));
}

void LookupTree::AddHadith(const std::string& book, int number) {
  ++accepted_;
  const std::string text = std::to_string(number);
  TreeNodeData node;
  // Example: book 3 hadith 12 gives key "*3_12" under parent "*root_3".
  node.key = "*" + book + "_" + text;
  node.text = "Hadith " + text;
  node.parent = "*root_" + book;
  AddNode(std::move(node));
}

bool LookupTree::CreateLookupMaster(bool isHadith, std::string_view element) {
  TreeNodeData root;
  root.bold = true;
  if (!isHadith) {
    const std::string surah = ResolveLookupSurah(GetAfter(element, ":"));
    if (keys_.contains("root_" + surah)) return true;
    root.key = "root_" + surah;
    root.text = surah + " - " + SurahName(WholeNumber(surah).value_or(-1));
    return AddNode(std::move(root));
  }
  const std::string book = ResolveLookupBook(GetAfter(element, ":"));
  if (keys_.contains("*root_" + book)) return true;
  // Only an all-digit book part is looked up; any other part gets an empty title and fails.
  const std::string title =
      IsBookNumber(book) ? ReadIniValue(folder_, kBookListFile, book, "kitab") : "";
  if (title.empty()) {
    // Logged rather than rejected; in lookup box mode Run still opens the report, since no hadith
    // of this element is accepted.
    Log("ERROR: No such Sufran (" + book + ")");
    return false;
  }
  root.key = "*root_" + book;
  root.text = "E-" + title;
  AddNode(std::move(root));
  Log("SUCCEED: Master node " + book + " created");
  return true;
}

namespace {

// The highest printed number of a book; none without a whole `comul`.
int32_t BookComul(const ProgramFolder& folder, const std::string& book) {
  // A missing or non-numeric comul gives 0, so every number of that book is not found.
  return HadithNumber(ReadIniValue(folder, kBookListFile, book, "comul")).value_or(0);
}

std::string NotFound(int number) {
  return "ERROR: Reference no. " + std::to_string(number) + " was not found";
}

}  // namespace

void LookupTree::LookupSingle(bool isHadith, std::string_view element) {
  const std::string verse = WithoutStars(GetBefore(element, ":"));
  if (!isHadith) {
    const std::string surah = ResolveLookupSurah(GetAfter(element, ":"));
    // Checks run in order: blank number, unknown surah, number format, verse range; only the first
    // failure is reported.
    if (Trim(verse).empty()) return Reject("ERROR: Invalid Verse No - " + std::string(element));
    const int count = LookupSurahVerseCount(surah);
    if (count == 0) return Reject("ERROR: Invalid Surah No - " + std::string(element));
    if (!CheckNumber(verse, element)) return;
    const int number = ReadLookupNumber(verse).value;
    // Verse 0 names no verse either.
    if (number > count || number < 1)
      return Reject("ERROR: No Such Ayat - " + std::string(element));
    // A verse root is always in the tree once this returns, so its result is not needed.
    CreateLookupMaster(false, element);
    return AddVerse(surah, number);
  }
  if (!CheckNumber(verse, element)) return;
  const int number = ReadLookupNumber(verse).value;
  // The root is tried before the number range check, so an unknown book can log a not-found line
  // after its title error.
  const bool hasRoot = CreateLookupMaster(true, element);
  const std::string book = ResolveLookupBook(GetAfter(element, ":"));
  // Not-found lines are logged without setting the report flag. Example: "*40:3" when book 3's
  // comul is 30 logs "Reference no. 40 was not found".
  if (number < 1 || BookComul(folder_, book) < number) return Log(NotFound(number));
  if (hasRoot) AddHadith(book, number);
}

void LookupTree::LookupRange(bool isHadith, std::string_view element) {
  const std::string range = GetBefore(element, ":");
  std::string firstText = GetBefore(range, "-");
  // Stars are stripped only from a hadith range's first number; a '*' anywhere else fails
  // CheckNumber as not whole.
  if (isHadith) firstText = WithoutStars(firstText);
  const std::string lastText = GetAfter(range, "-");
  int count = 0;
  std::string surah;
  if (!isHadith) {
    surah = ResolveLookupSurah(GetAfter(element, ":"));
    count = LookupSurahVerseCount(surah);
    // The surah is checked before the numbers, so an unknown surah hides any number error.
    if (count == 0) return Reject("ERROR: Invalid Surah - " + surah);
  }
  if (!CheckNumber(firstText, element) || !CheckNumber(lastText, element)) return;
  const int first = ReadLookupNumber(firstText).value;
  const int last = ReadLookupNumber(lastText).value;
  // A last number beyond the surah's count is refused before the order and lower-bound checks.
  if (!isHadith && last > count)
    return Reject("ERROR: Larger than total verse. - " + std::string(element));
  if (first > last) return Reject("ERROR: Last is bigger than first, " + range);
  if (!isHadith && first < 1) return Reject("ERROR: No Such Ayat - " + std::string(element));
  const bool hasRoot = CreateLookupMaster(isHadith, element);
  if (!isHadith) {
    // Each verse goes through AddNode, so verses already in the tree are skipped but still
    // counted.
    for (int verse = first; verse <= last; ++verse) AddVerse(surah, verse);
    return;
  }
  const std::string book = ResolveLookupBook(GetAfter(element, ":"));
  // Read once: nothing writes the book list during a run.
  const int32_t comul = BookComul(folder_, book);
  for (int number = first; number <= last; ++number) {
    // Numbers outside 1..comul are logged one by one. Once the log is full, the loop stops at the
    // first number above comul, since every later one is above it too.
    if (number >= 1 && number <= comul) {
      if (hasRoot) AddHadith(book, number);
    } else if (number > comul && LogFull()) {
      break;  // only more lines that cannot be listed would follow
    } else {
      Log(NotFound(number));
    }
  }
}

LookupResult ExecuteLookup(const ProgramFolder& folder, std::string_view query) {
  // A fresh tree per call, so the log, the flag and the keys start empty.
  LookupTree tree(folder, LookupTree::Mode::kLookupBox);
  tree.Run(query);
  return tree.Take();
}

LookupResult performLOOKUP(const ProgramFolder& folder, std::string_view query) {
  LookupTree tree(folder, LookupTree::Mode::kBatch);
  tree.Run(query);
  return tree.Take();
}

}  // namespace qalamora
