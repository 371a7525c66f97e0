#pragma once
// A lookup run: the lookup language turned into the result tree (one bold root
// per surah or book, one child per verse or hadith, in the order the elements
// reach them, never sorted) and the log of what could not be used.
//
// Language: elements joined by ";"; an element is verse:surah, first-last:surah
// or a list of both joined by "," before one ":surah"; a leading "*" makes it
// hadith of a book of "/data/hadith/e-books.ini" (book number after the ":").
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "quran/verse_nodes.h"

namespace qalamora {

class ProgramFolder;

// The log's longest length: the last line then says that more were left out,
// so no pasted text can grow it without bound (one hadith range alone may
// report 32,767 numbers).
inline constexpr size_t kLongestLookupLog = 10000;

struct LookupResult {
  // Tree order: every root comes before its children. Roots are bold. Keys:
  // "root_<surah>", "<surah>_<verse>", "*root_<book>", "*<book>_<printed number>".
  std::vector<TreeNodeData> nodes;
  std::vector<std::string> log;
  // The run's error flag: the report window (FrmLookupReport) opens with the log.
  bool reportNeeded = false;
  // When an element such as "2:255" named nothing but "255:2" is a verse: the
  // lookup with those elements turned round, which the report offers to run.
  std::string verseFirstLookup;
};

// One run into one tree. The lookup box's run logs and words verse children
// "Ayat <n>"; the batch run of the surah filters logs nothing and words them
// "Verse <n>".
class LookupTree {
 public:
  enum class Mode { kLookupBox, kBatch };

  LookupTree(const ProgramFolder& folder, Mode mode);

  // Runs every element of `query` in order (a bad element never stops the
  // run). The batch mode stops at the first blank element.
  void Run(std::string_view query);

  // One verse or hadith element "number:part" after its checks.
  void LookupSingle(bool isHadith, std::string_view element);
  // One range element "first-last:part" after its checks.
  void LookupRange(bool isHadith, std::string_view element);
  // The root of the element's surah or book unless the tree has it. False
  // when a hadith element names a book without a title (logged).
  bool CreateLookupMaster(bool isHadith, std::string_view element);

  LookupResult Take() { return std::move(result_); }

 private:
  // False for an element skipped as reserved ("@").
  bool RunElement(std::string_view element);
  // Logs a check's message and sets the error flag.
  void Reject(std::string message);
  void Log(std::string line);
  bool LogFull() const;
  bool CheckNumber(std::string_view text, std::string_view element);
  bool AddNode(TreeNodeData node);
  void AddVerse(const std::string& surah, int verse);
  void AddHadith(const std::string& book, int number);

  const ProgramFolder& folder_;
  Mode mode_;
  LookupResult result_;
  std::unordered_set<std::string> keys_;
  size_t accepted_ = 0;  // verses and hadith accepted, repeats included
};

// The lookup box's run: an empty log and error flag, then every element.
LookupResult ExecuteLookup(const ProgramFolder& folder, std::string_view query);

// The batch runner of the surah filters: blanks around the text removed and
// each pair of spaces made one (in one pass), stops at the first empty
// element, no log, no report. The caller keeps the lookup box's own text as the
// current lookup.
LookupResult performLOOKUP(const ProgramFolder& folder, std::string_view query);

}  // namespace qalamora
