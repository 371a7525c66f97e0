// Any bytes parse; an edit keeps every other value and reads back after a
// second parse of the written bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "storage/ini_document.h"

namespace {

// A name the file format can hold: no brackets, "=", ";" or line breaks, no outer blanks.
std::string Name(const uint8_t*& data, size_t& size) {
  std::string name;
  const size_t length = size ? data[0] % 8 : 0;
  if (size) ++data, --size;
  for (size_t i = 0; i < length && size; ++i, ++data, --size) {
    const char c = static_cast<char>(data[0]);
    if (c != '[' && c != ']' && c != '=' && c != ';' && c != '\r' && c != '\n' && c != '\0')
      name.push_back(c);
  }
  return std::string(qalamora::TrimIniBlanks(name));
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string section = Name(data, size);
  const std::string key = Name(data, size);
  const std::string value = Name(data, size);
  const uint8_t op = size ? data[0] % 3 : 0;
  qalamora::IniDocument doc(std::string(reinterpret_cast<const char*>(data), size));

  // Everything readable before the edit, first occurrences only.
  std::vector<std::tuple<std::string, std::string, std::string>> before;
  std::vector<std::string> seenSections;
  for (const std::string& s : doc.sections()) {
    std::string folded = qalamora::FoldIniName(s);
    if (std::find(seenSections.begin(), seenSections.end(), folded) != seenSections.end()) continue;
    seenSections.push_back(folded);
    for (const std::string& k : doc.keys(s))
      before.emplace_back(s, k, doc.value(s, k).value_or("<none>"));
  }

  const size_t keysBefore = doc.keys(section).size();
  const bool existed = doc.value(section, key).has_value();
  if (op == 0) doc.set(section, key, value);
  if (op == 1) doc.removeKey(section, key);
  if (op == 2) doc.removeSection(section);
  const qalamora::IniDocument reread(doc.bytes());
  const bool quoted = !value.empty() && (value.front() == '"' || value.front() == '\'');
  if (op == 0 && !quoted) Check(reread.value(section, key) == value);
  // The empty name means the start of the file while it has keys, then a "[]" section.
  if (op == 1 && !section.empty())
    Check(reread.keys(section).size() == keysBefore - (existed ? 1 : 0));

  auto folded = [](const std::string& s) {
    return qalamora::FoldIniName(qalamora::TrimIniBlanks(s));
  };
  for (const auto& [s, k, v] : before) {
    if (folded(s) == folded(section) || (section.empty() && s.empty())) continue;
    Check(reread.value(s, k).value_or("<none>") == doc.value(s, k).value_or("<none>"));
    Check(reread.value(s, k).value_or("<none>") == v);
  }
  return 0;
}
