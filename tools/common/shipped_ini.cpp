/*
 * Composes INI bytes from ordered sections and merges shipped sections with a file's existing
 * document. ComposeIni writes each section and its keys in vector order through IniFileWriter.
 * ComposeShippedIni first copies the existing values of the reader's keys into the shipped
 * sections. It then appends every existing section that no shipped section matches, with duplicate
 * keys removed. Names are compared after FoldIniName, so two spellings that fold alike count as
 * one. ReadIniDocument gives the document a merge starts from.
 */
#include "common/shipped_ini.h"

#include <algorithm>

#include "storage/atomic_file.h"
#include "storage/ini_writer.h"

namespace qalamora::data {
namespace {

bool SameName(const std::string& a, const std::string& b) {
  return FoldIniName(a) == FoldIniName(b);
}

}  // namespace

std::string ComposeIni(const std::vector<IniSection>& sections) {
  IniFileWriter out;
  for (const auto& section : sections) {
    out.Section(section.name);
    for (const auto& [key, value] : section.keys) out.Key(key, value);
  }
  return out.Take();
}

std::string ComposeShippedIni(std::vector<IniSection> shipped, const IniDocument& existing,
                              const std::vector<std::string>& readerKeys) {
  // Only keys named in readerKeys take the existing value, and only where the existing document
  // has one. Every other shipped value stands as shipped.
  for (auto& section : shipped)
    for (auto& [key, value] : section.keys)
      if (std::find(readerKeys.begin(), readerKeys.end(), key) != readerKeys.end())
        if (auto kept = existing.value(section.name, key)) value = *kept;

  // Existing sections are appended after all shipped sections, in their existing order. One that
  // matches a shipped name is dropped whole, its extra keys included.
  for (const std::string& name : existing.sections()) {
    const bool isShipped = std::any_of(shipped.begin(), shipped.end(),
                                       [&](const IniSection& s) { return SameName(s.name, name); });
    if (isShipped) continue;
    IniSection kept{name, {}};
    for (const std::string& key : existing.keys(name)) {
      // A key that folds to the same name as a kept one is skipped, so only the first of such
      // duplicates survives.
      const bool seen = std::any_of(kept.keys.begin(), kept.keys.end(),
                                    [&](const auto& k) { return SameName(k.first, key); });
      if (!seen) kept.keys.emplace_back(key, existing.value(name, key).value_or(""));
    }
    shipped.push_back(std::move(kept));
  }
  return ComposeIni(shipped);
}

IniDocument ReadIniDocument(const std::string& programPath) {
  std::string bytes;
  // A missing or unreadable file gives an empty document.
  if (!ReadWholeFile(ToFsPath(programPath), bytes)) bytes.clear();
  return IniDocument(std::move(bytes));
}

}  // namespace qalamora::data
