/*
 * Parses an INI file's bytes into a table of lines and a table of sections, both held as byte
 * offsets, and answers reads from those offsets without copying. Each edit either splices a byte
 * range through replaceBytes or rebuilds the bytes (append), then parses the whole file again, so
 * offsets and indexes never describe stale bytes. Section and key names match with ASCII case
 * folding, and the first occurrence of a duplicated name wins. Section 0 always stands for the
 * lines before the first header.
 */
#include "storage/ini_document.h"

#include <algorithm>
#include <cstring>

namespace qalamora {
namespace {

// Newlines are not blanks: they end lines before any trimming runs.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// Only A to Z fold; bytes above 0x7F compare as they are, whatever the code page.
char FoldChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

bool NamesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldChar(a[i]) != FoldChar(b[i])) return false;
  return true;
}

// CR/LF inside a name or value would split it into lines of their own and
// could forge keys or sections in a records file.
std::string OneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

// Strips one pair only, and only when both ends hold the same quote: 'a' gives a, "'a'" gives 'a',
// and "a' stays as it is.
std::string_view Unquoted(std::string_view text) {
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
      text.back() == text.front())
    text = text.substr(1, text.size() - 2);
  return text;
}

std::string_view BeforeNul(std::string_view text) {
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  return text;
}

}  // namespace

std::string FoldIniName(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = FoldChar(c);
  return out;
}

std::string_view TrimIniBlanks(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// Trimming comes before unquoting, so a stored value of "a " followed by a blank first loses that
// blank, then the quotes, and reads as a with the inner space kept.
std::string_view IniValueText(std::string_view text) {
  text = BeforeNul(text);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return Unquoted(text);
}

std::string_view IniDefaultText(std::string_view text) {
  text = BeforeNul(text);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return Unquoted(text);
}

IniDocument::IniDocument(std::string bytes) : bytes_(std::move(bytes)) { parse(); }

// Rebuilds every table from bytes_. Offsets are 32-bit, so it assumes bytes_ fits in uint32_t.
void IniDocument::parse() {
  lines_.clear();
  sections_.clear();
  sectionIndex_.clear();
  const char* data = bytes_.data();
  const uint32_t size = static_cast<uint32_t>(bytes_.size());
  sections_.push_back(Section{npos, 0, 0, {}, nullptr});
  uint32_t pos = 0;
  while (pos < size) {
    Line line;
    line.begin = pos;
    uint32_t e = pos;
    while (e < size && data[e] != '\n' && data[e] != '\r') ++e;
    line.end = e;
    if (e < size) {
      // CRLF consumes two bytes, while a lone CR or LF ends a line by itself, so a\rb is two
      // lines.
      line.next = (data[e] == '\r' && e + 1 < size && data[e + 1] == '\n') ? e + 2 : e + 1;
    } else {
      line.next = size;
    }
    uint32_t b = line.begin, t = line.end;
    while (b < t && IsBlank(data[b])) ++b;
    while (t > b && IsBlank(data[t - 1])) --t;
    const uint32_t index = static_cast<uint32_t>(lines_.size());
    // Only ';' after leading blanks marks a comment; a line starting with '#' falls through and
    // can become a key or a bare key.
    if (b < t && data[b] == ';') {
      line.kind = Line::kOther;
    } else if (b < t && data[b] == '[') {
      // The name runs up to the last ']' on the line, so [a]b] names a]b. A '[' line with no ']'
      // is not a header and stays kOther for the key check below.
      uint32_t close = t;
      while (close > b && data[close - 1] != ']') --close;
      if (close > b) {
        line.kind = Line::kHeader;
        uint32_t nb = b + 1, ne = close - 1;
        while (nb < ne && IsBlank(data[nb])) ++nb;
        while (ne > nb && IsBlank(data[ne - 1])) --ne;
        line.nameBegin = nb;
        line.nameEnd = ne;
        // Closing the previous section here makes each section span from after its header to the
        // line before the next header.
        sections_.back().endLine = index;
        sections_.push_back(Section{index, index + 1, index + 1, {}, nullptr});
      }
    }
    // Catches plain lines and also '[' lines that failed to be headers, since both are still
    // kOther.
    if (line.kind == Line::kOther && !(b < t && data[b] == ';')) {
      // The first '=' splits the line, so a=b=c is key a with value b=c, and a name can never
      // contain '='.
      const void* eq = std::memchr(data + b, '=', t - b);
      if (eq) {
        const uint32_t q = static_cast<uint32_t>(static_cast<const char*>(eq) - data);
        line.kind = Line::kKey;
        uint32_t ne = q;
        while (ne > b && IsBlank(data[ne - 1])) --ne;
        line.nameBegin = b;
        line.nameEnd = ne;
        uint32_t vb = q + 1;
        while (vb < t && IsBlank(data[vb])) ++vb;
        const std::string_view value = IniValueText(std::string_view(data + vb, t - vb));
        // IniValueText only narrows the view, so its data() still points into bytes_ and converts
        // back to an offset; any quotes stay in the file but fall outside the span.
        line.valueBegin = static_cast<uint32_t>(value.data() - data);
        line.valueEnd = line.valueBegin + static_cast<uint32_t>(value.size());
        // Every duplicate key line is recorded; lookups return the first one.
        sections_.back().keyLines.push_back(index);
      } else if (b < t && line.kind == Line::kOther) {
        // A key written without "=": it reads as missing, but a write to it
        // takes its line instead of adding a second one.
        line.kind = Line::kBareKey;
        line.nameBegin = b;
        line.nameEnd = t;
      }
    }
    lines_.push_back(line);
    pos = line.next;
  }
  // The last section, or the start alone in a file without headers, runs to the final line.
  sections_.back().endLine = static_cast<uint32_t>(lines_.size());
  // try_emplace keeps the first header of a repeated name, so a later duplicate still appears in
  // sections() but is never found by name, and neither are its keys.
  for (uint32_t i = 1; i < sections_.size(); ++i)
    sectionIndex_.try_emplace(FoldIniName(name(lines_[sections_[i].header])), i);
}

std::string_view IniDocument::name(const Line& line) const {
  return std::string_view(bytes_).substr(line.nameBegin, line.nameEnd - line.nameBegin);
}

const IniDocument::Section* IniDocument::findSection(std::string_view wanted) const {
  wanted = TrimIniBlanks(wanted);
  // The headerless start of the file answers to the empty name, before any "[]".
  if (wanted.empty() && !sections_.front().keyLines.empty()) return &sections_.front();
  auto it = sectionIndex_.find(FoldIniName(wanted));
  if (it != sectionIndex_.end()) return &sections_[it->second];
  // With no keys before the first header and no "[]" section, the empty name still gets the
  // headerless start, so the empty name never yields null and set() adds its key at the very top
  // of the file.
  return wanted.empty() ? &sections_.front() : nullptr;
}

std::optional<uint32_t> IniDocument::findKey(const Section& section,
                                             std::string_view wanted) const {
  wanted = TrimIniBlanks(wanted);
  // Sections of up to eight keys are scanned linearly. From nine keys on, a map of folded names is
  // built once and kept on the Section, which the next parse discards along with it.
  if (section.keyLines.size() <= 8) {
    for (uint32_t line : section.keyLines)
      if (NamesEqual(name(lines_[line]), wanted)) return line;
    return std::nullopt;
  }
  if (!section.index) {
    section.index = std::make_unique<std::unordered_map<std::string, uint32_t>>();
    section.index->reserve(section.keyLines.size());
    for (uint32_t line : section.keyLines)
      section.index->try_emplace(FoldIniName(name(lines_[line])), line);
  }
  auto it = section.index->find(FoldIniName(wanted));
  if (it == section.index->end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
  const std::optional<std::string_view> found = valueView(section, key);
  if (!found) return std::nullopt;
  return std::string(*found);
}

std::optional<std::string_view> IniDocument::valueView(std::string_view section,
                                                       std::string_view key) const {
  const Section* s = findSection(section);
  if (!s) return std::nullopt;
  auto line = findKey(*s, key);
  if (!line) return std::nullopt;
  const Line& l = lines_[*line];
  return std::string_view(bytes_.data() + l.valueBegin, l.valueEnd - l.valueBegin);
}

std::vector<IniDocument::KeySpan> IniDocument::sectionKeys(std::string_view section) const {
  std::vector<KeySpan> keys;
  const Section* s = findSection(section);
  if (!s) return keys;
  keys.reserve(s->keyLines.size());
  for (uint32_t index : s->keyLines) {
    const Line& l = lines_[index];
    keys.push_back({l.nameBegin, l.nameEnd, l.valueBegin, l.valueEnd});
  }
  return keys;
}

std::vector<std::string> IniDocument::keys(std::string_view section) const {
  std::vector<std::string> out;
  const Section* s = findSection(section);
  if (!s) return out;
  out.reserve(s->keyLines.size());
  for (uint32_t line : s->keyLines) out.emplace_back(name(lines_[line]));
  return out;
}

std::vector<std::string> IniDocument::sections() const {
  std::vector<std::string> out;
  // sections_ always holds the start pseudo-section, so size() - 1 cannot underflow.
  out.reserve(sections_.size() - 1);
  for (size_t i = 1; i < sections_.size(); ++i) out.emplace_back(name(lines_[sections_[i].header]));
  return out;
}

std::string_view IniDocument::lineEnding() const {
  for (const Line& line : lines_) {
    // Only a last line can lack an ending. The first real ending (CRLF, LF or CR) is returned; a
    // file without any, such as a single line with no newline, gets CRLF.
    if (line.next == line.end) continue;
    return std::string_view(bytes_).substr(line.end, line.next - line.end);
  }
  return "\r\n";
}

// Every single-range edit ends here: the splice invalidates all offsets and Section pointers, so
// the full re-parse must run before anything reads them again.
void IniDocument::replaceBytes(uint32_t begin, uint32_t end, std::string_view with) {
  bytes_.replace(begin, end - begin, with);
  parse();
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
  // Newlines in the value become spaces. Section and key names written to the file are trimmed and
  // flattened in the same way.
  const std::string cleanValue = OneLine(value);
  const Section* s = findSection(section);
  const std::string eol(lineEnding());
  if (!s) {
    std::string tail;
    // An unknown section goes at the end. If the last line has no ending, it gets one first: a=1
    // with no newline becomes a=1, CRLF, [s], CRLF, k=v, CRLF.
    if (!bytes_.empty() && bytes_.back() != '\n' && bytes_.back() != '\r') tail += eol;
    tail += "[" + OneLine(TrimIniBlanks(section)) + "]" + eol;
    tail += OneLine(TrimIniBlanks(key)) + "=" + cleanValue + eol;
    replaceBytes(static_cast<uint32_t>(bytes_.size()), static_cast<uint32_t>(bytes_.size()), tail);
    return true;
  }
  if (auto found = findKey(*s, key)) {
    const Line& l = lines_[*found];
    // The rewritten line keeps the key's spelling from the file but drops leading blanks, spaces
    // around '=' and any quotes.
    const std::string line = std::string(name(l)) + "=" + cleanValue;
    // The whole raw line is compared, so a line like " k = v" set to the same v still counts as a
    // change and becomes k=v. Only a byte-identical line returns false.
    if (std::string_view(bytes_).substr(l.begin, l.end - l.begin) == line) return false;
    replaceBytes(l.begin, l.end, line);
    return true;
  }
  // Bare keys are looked for only among this section's lines, matched case-insensitively after
  // trimming.
  for (uint32_t i = s->firstLine; i < s->endLine; ++i) {
    const Line& l = lines_[i];
    if (l.kind == Line::kBareKey && NamesEqual(name(l), TrimIniBlanks(key))) {
      replaceBytes(l.begin, l.end, std::string(name(l)) + "=" + cleanValue);
      return true;
    }
  }
  // A new key goes after the section's last key, or straight after its header.
  uint32_t after = s->keyLines.empty() ? s->header : s->keyLines.back();
  std::string insert;
  uint32_t at;
  if (after == npos) {
    // The headerless start has no header and no keys here, so the key goes at byte 0, ahead of
    // everything.
    at = 0;
  } else {
    const Line& l = lines_[after];
    at = l.next;
    if (l.next == l.end) insert += eol;  // last line of the file has no ending yet
  }
  insert += OneLine(TrimIniBlanks(key)) + "=" + cleanValue + eol;
  replaceBytes(at, at, insert);
  return true;
}

// Removes only the first matching line and its ending; a later duplicate in the section becomes
// the one that reads see.
bool IniDocument::removeKey(std::string_view section, std::string_view key) {
  const Section* s = findSection(section);
  if (!s) return false;
  auto found = findKey(*s, key);
  if (!found) return false;
  replaceBytes(lines_[*found].begin, lines_[*found].next, "");
  return true;
}

// Removes everything from the header to the next header, including comments and bare keys inside
// and any comment just above the next header. For the headerless start it removes from byte 0.
bool IniDocument::removeSection(std::string_view section) {
  const Section* s = findSection(section);
  if (!s) return false;
  const uint32_t first = s->header == npos ? 0 : s->header;
  if (first >= lines_.size()) return false;
  const uint32_t begin = lines_[first].begin;
  const uint32_t end =
      s->endLine < lines_.size() ? lines_[s->endLine].begin : static_cast<uint32_t>(bytes_.size());
  // When the file opens with a header, the headerless start spans no bytes (begin and end are both
  // 0), so nothing changes.
  if (begin == end) return false;
  replaceBytes(begin, end, "");
  return true;
}

// Everything is computed against the current parse. Entries for existing sections are collected
// into one insertion per section, at the point set() would use. Entries for unknown sections are
// collected into new section texts. The bytes are then rebuilt once and parsed once. Existing keys
// are not checked, so an entry for a key already present adds a later line that lookups never
// reach.
bool IniDocument::append(const std::vector<IniEntry>& entries) {
  if (entries.empty()) return false;
  const std::string eol(lineEnding());
  // Insertions into existing sections by byte offset, in the order given.
  std::vector<std::pair<uint32_t, std::string>> inserts;
  std::unordered_map<const Section*, size_t> insertOf;
  std::vector<std::string> newSections;  // text of each new section, in first-use order
  std::unordered_map<std::string, size_t> newSectionOf;
  for (const IniEntry& entry : entries) {
    const std::string line = OneLine(TrimIniBlanks(entry.key)) + "=" + OneLine(entry.value) + eol;
    if (const Section* s = findSection(entry.section)) {
      // Section pointers can key the map because sections_ stays untouched until the final parse.
      auto [it, added] = insertOf.try_emplace(s, inserts.size());
      if (added) {
        const uint32_t after = s->keyLines.empty() ? s->header : s->keyLines.back();
        uint32_t at = 0;
        std::string text;
        if (after != npos) {
          at = lines_[after].next;
          // Same case as in set(): the section's last line ends the file without a line ending.
          if (lines_[after].next == lines_[after].end) text += eol;
        }
        inserts.emplace_back(at, std::move(text));
      }
      inserts[it->second].second += line;
      continue;
    }
    // New sections merge by folded, trimmed name, so entries for New and new share one header,
    // spelled as first seen.
    auto [it, added] =
        newSectionOf.try_emplace(FoldIniName(TrimIniBlanks(entry.section)), newSections.size());
    if (added) newSections.push_back("[" + OneLine(TrimIniBlanks(entry.section)) + "]" + eol);
    newSections[it->second] += line;
  }
  // The rebuild below needs ascending offsets; stable_sort keeps first-use order among any equal
  // ones.
  std::stable_sort(inserts.begin(), inserts.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out;
  out.reserve(bytes_.size() + entries.size() * 32);
  uint32_t from = 0;
  for (const auto& [at, text] : inserts) {
    // Copies the untouched bytes between insertion points; from never passes at because the
    // offsets ascend.
    out.append(bytes_, from, at - from);
    out += text;
    from = at;
  }
  out.append(bytes_, from, std::string::npos);
  // New sections start on a fresh line, as in set().
  if (!newSections.empty() && !out.empty() && out.back() != '\n' && out.back() != '\r') out += eol;
  for (const std::string& text : newSections) out += text;
  bytes_ = std::move(out);
  parse();
  return true;
}

}  // namespace qalamora
