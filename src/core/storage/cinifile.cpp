#include "storage/cinifile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "storage/ini_document.h"
#include "storage/ini_store.h"

namespace qalamora {
namespace {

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
  names.assign(1, std::string());
  count = 0;
  size_t pos = 0;
  while (true) {
    const size_t nul = text.find('\0', pos);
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
  std::string value =
      IniStore::Shared().value(path, Section, Key).value_or(std::string(IniDefaultText(Default)));
  if (value.size() > kBufferSize - 1) value.resize(kBufferSize - 1);
  return value;
}

void cInifile::Value(std::string_view value) {
  std::string clean;
  clean.reserve(value.size());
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

int32_t cInifile::CLngDefault(std::string_view text, int32_t fallback) {
  // The text as a whole must be a number; surrounding blanks are allowed.
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return fallback;
  double number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
    return fallback;
  // Fractions round half to even, as the program's conversion did.
  const double rounded = std::nearbyint(number);
  if (rounded < -2147483648.0 || rounded > 2147483647.0) return fallback;
  return static_cast<int32_t>(rounded);
}

void cInifile::SaveFormPosition(const FormPlacement& window) {
  const std::string savedKey = Key;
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
  Default = "FAIL";
  auto read = [&](const char* name, int current) {
    Key = name;
    return CLngDefault(Value(), current);
  };
  int left = read("Left", window.left), top = read("Top", window.top);
  int width = read("Width", window.width), height = read("Height", window.height);
  width = std::max(width, minWidth);
  height = std::max(height, minHeight);
  const int margin = 4 * pixel;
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
  if (width >= minWidth && height >= minHeight)
    window = {left, top, width, height, window.minimised, window.maximised};
  Key = "Maximised";
  Default = "FAIL";
  if (CLngDefault(Value(), 0) != 0) window.maximised = true;
  Key = savedKey;
  Default = savedDefault;
}

}  // namespace qalamora
