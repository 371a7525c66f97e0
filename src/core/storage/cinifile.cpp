/*
 * Implements cInifile's reads, writes and deletions over IniStore::Shared(), keeping each write's
 * or deletion's success as 1 or 0 for LastReturnCode. Key and section lists are handed back as
 * NUL-separated text and split back into vectors numbered from 1. Window placement is saved and
 * loaded as the Maximised, Left, Top, Width and Height keys of the current Section, with Key and
 * Default restored afterwards.
 */
#include "storage/cinifile.h"

#include <algorithm>

#include "storage/ini_document.h"
#include "storage/ini_store.h"
#include "text/number_rules.h"

namespace qalamora {
namespace {

// The limit must be at least 2. With kBufferSize the result holds at most 99998 bytes, and a cut
// may split a name and drop its NUL.
std::string JoinWithNuls(const std::vector<std::string>& names, size_t limit) {
  std::string out;
  for (const std::string& name : names) {
    out += name;
    out.push_back('\0');
  }
  // A list that does not fit ends where the buffer ended (two places are kept for NULs).
  if (out.size() > limit - 2) out.resize(limit - 2);
  return out;
}

void SplitAtNuls(const std::string& text, std::vector<std::string>& names, int& count,
                 bool skipEmpty) {
  // Element 0 is a placeholder, so count equals names.size() - 1.
  names.assign(1, std::string());
  count = 0;
  size_t pos = 0;
  while (true) {
    const size_t nul = text.find('\0', pos);
    // Text after the last NUL, such as a name cut by JoinWithNuls, is not listed.
    if (nul == std::string::npos) break;
    std::string name = text.substr(pos, nul - pos);
    pos = nul + 1;
    if (skipEmpty && name.empty()) continue;
    names.push_back(std::move(name));
    ++count;
  }
}

}  // namespace

std::string cInifile::Value() const {
  // A missing key reads as Default's text, and the result is cut to 99999 bytes like any other
  // read.
  std::string value =
      IniStore::Shared().value(path, Section, Key).value_or(std::string(IniDefaultText(Default)));
  if (value.size() > kBufferSize - 1) value.resize(kBufferSize - 1);
  return value;
}

void cInifile::Value(std::string_view value) {
  std::string clean;
  clean.reserve(value.size());
  // For example, "a\0b" is written as "ab".
  for (char c : value)
    if (c != '\0') clean.push_back(c);
  lastReturnCode_ = IniStore::Shared().write(path, Section, Key, clean) ? 1 : 0;
}

void cInifile::DeleteKey() {
  lastReturnCode_ = IniStore::Shared().removeKey(path, Section, Key) ? 1 : 0;
}

void cInifile::DeleteSection() {
  lastReturnCode_ = IniStore::Shared().removeSection(path, Section) ? 1 : 0;
}

std::string cInifile::INISection() const {
  return JoinWithNuls(IniStore::Shared().keys(path, Section), kBufferSize);
}

std::string cInifile::Sections() const {
  return JoinWithNuls(IniStore::Shared().sections(path), kBufferSize);
}

void cInifile::EnumerateCurrentSection(std::vector<std::string>& names, int& count) const {
  SplitAtNuls(INISection(), names, count, false);
}

void cInifile::EnumerateAllSections(std::vector<std::string>& names, int& count) const {
  SplitAtNuls(Sections(), names, count, true);
}

void cInifile::SaveFormPosition(const FormPlacement& window) {
  const std::string savedKey = Key;
  // A minimised window writes nothing. A maximised one writes only Maximised "1", leaving the
  // stored bounds of its last normal placement.
  if (!window.minimised) {
    Key = "Maximised";
    Value(window.maximised ? "1" : "0");
    if (!window.maximised) {
      const std::pair<const char*, int> fields[] = {{"Left", window.left},
                                                    {"Top", window.top},
                                                    {"Width", window.width},
                                                    {"Height", window.height}};
      for (const auto& [name, number] : fields) {
        Key = name;
        Value(std::to_string(number));
      }
    }
  }
  Key = savedKey;
}

void cInifile::LoadFormPosition(FormPlacement& window, ScreenSize screen, int minWidth,
                                int minHeight, int pixel) {
  const std::string savedKey = Key, savedDefault = Default;
  // A missing key reads as the text of "FAIL"; whenever RoundedNumber gives no number, the
  // window's current value is kept.
  Default = "FAIL";
  auto read = [&](const char* name, int current) {
    Key = name;
    return RoundedNumber(Value()).value_or(current);
  };
  int left = read("Left", window.left), top = read("Top", window.top);
  int width = read("Width", window.width), height = read("Height", window.height);
  width = std::max(width, minWidth);
  height = std::max(height, minHeight);
  const int margin = 4 * pixel;
  // With margin 4 and a screen of 1000: start 900 and size 300 moves start to 696. Size 1100 puts
  // start at -104, then raises it to 4 and cuts size to 992.
  auto fit = [margin](int& start, int& size, int screenSize) {
    if (start < margin) start = margin;
    if (start + size > screenSize - margin) {
      start = screenSize - margin - size;
      if (start < margin) start = margin;
      if (start + size > screenSize - margin) size = screenSize - start - margin;
    }
  };
  fit(left, width, screen.width);
  fit(top, height, screen.height);
  // If fitting left the window below the minimum size, its bounds are not changed at all.
  if (width >= minWidth && height >= minHeight)
    window = {left, top, width, height, window.minimised, window.maximised};
  Key = "Maximised";
  Default = "FAIL";
  // Only sets the maximised flag; a missing or zero value never clears a flag already set.
  if (RoundedNumber(Value()).value_or(0) != 0) window.maximised = true;
  Key = savedKey;
  Default = savedDefault;
}

}  // namespace qalamora
