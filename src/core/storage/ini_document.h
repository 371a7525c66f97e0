#pragma once
// One INI file held in memory as its exact bytes plus an index of its lines.
// Reads follow the private-profile rules the program's files were written for;
// edits change only the lines they must, so comments, blank lines, other
// sections and the file's line ending survive byte for byte.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qalamora {

// One key to add to a section.
struct IniEntry {
  std::string section, key, value;
};

class IniDocument {
 public:
  IniDocument() : IniDocument(std::string()) {}
  explicit IniDocument(std::string bytes);

  const std::string& bytes() const { return bytes_; }

  // Value of the first matching key of the first matching section.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // The same without a copy; valid until the document changes.
  std::optional<std::string_view> valueView(std::string_view section, std::string_view key) const;
  // Key names of the first matching section, in file order, duplicates kept.
  std::vector<std::string> keys(std::string_view section) const;
  // Section names in file order, without the headerless start of the file.
  std::vector<std::string> sections() const;

  // One key's name and value as read, as offsets into bytes().
  struct KeySpan {
    uint32_t nameBegin, nameEnd, valueBegin, valueEnd;
  };
  // Every key of the first matching section in file order, duplicates kept.
  // Reads only what parsing built, so a held document can be read unlocked.
  std::vector<KeySpan> sectionKeys(std::string_view section) const;

  // Each edit returns true when the bytes changed.
  bool set(std::string_view section, std::string_view key, std::string_view value);
  bool removeKey(std::string_view section, std::string_view key);
  bool removeSection(std::string_view section);
  // Adds keys the sections do not hold yet in one rewrite, as the same run of
  // set() calls would place them: each after its section's last key, a new
  // section at the end. Bulk merges stay linear in the file's size.
  bool append(const std::vector<IniEntry>& entries);

  // The line ending edits use: the file's first one, CRLF for a new file.
  std::string_view lineEnding() const;

 private:
  struct Line {
    uint32_t begin = 0;                     // first byte of the line
    uint32_t end = 0;                       // one past the last byte before the line ending
    uint32_t next = 0;                      // first byte of the following line
    uint32_t nameBegin = 0, nameEnd = 0;    // trimmed key or section name
    uint32_t valueBegin = 0, valueEnd = 0;  // trimmed value, quotes removed
    enum Kind : uint8_t { kOther, kHeader, kKey, kBareKey } kind = kOther;
  };
  struct Section {
    uint32_t header;     // index of its header line; npos for the start of the file
    uint32_t firstLine;  // first line after the header
    uint32_t endLine;    // one past its last line
    std::vector<uint32_t> keyLines;
    // Built on first lookup: folded key name -> first line holding it.
    mutable std::unique_ptr<std::unordered_map<std::string, uint32_t>> index;
  };
  static constexpr uint32_t npos = UINT32_MAX;

  void parse();
  std::string_view name(const Line& line) const;
  const Section* findSection(std::string_view wanted) const;
  std::optional<uint32_t> findKey(const Section& section, std::string_view wanted) const;
  void replaceBytes(uint32_t begin, uint32_t end, std::string_view with);

  std::string bytes_;
  std::vector<Line> lines_;
  std::vector<Section> sections_;
  // Folded section name -> index of its first occurrence.
  std::unordered_map<std::string, uint32_t> sectionIndex_;
};

// A value as a read gives it: it ends at a NUL byte, trailing blanks go, then
// one pair of matching surrounding double or single quotes.
std::string_view IniValueText(std::string_view text);
// A caller's default as a read of a missing key gives it: as a value, except
// that only trailing spaces go (a trailing tab stays), as the platform reader
// the files were written for does.
std::string_view IniDefaultText(std::string_view text);
// ASCII-only case folding used for every section and key name comparison.
std::string FoldIniName(std::string_view name);
// Space, tab, vertical tab and form feed; never 0xA0, a letter in some code pages.
std::string_view TrimIniBlanks(std::string_view text);

}  // namespace qalamora
