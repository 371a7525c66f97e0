#include "lookup/saved_lookups.h"

#include "storage/cinifile.h"
#include "storage/file_lock.h"
#include "storage/folder_ini.h"
#include "storage/ini_document.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"

namespace qalamora {
namespace {

using namespace std::string_view_literals;

cInifile Dictionary(const ProgramFolder& folder, std::string_view name = "") {
  cInifile ini;
  ini.path = folder.Path(kSavedLookupsFile);
  ini.Section = kSavedLookupsSection;
  ini.Key = name;
  return ini;
}

std::vector<std::string> Names(const ProgramFolder& folder) {
  return IniKeys(folder, kSavedLookupsFile, kSavedLookupsSection);
}

bool Has(std::string_view text, std::string_view any) {
  return text.find_first_of(any) != std::string_view::npos;
}

// Characters that would end the key or start a section or comment line.
bool IniCannotHold(std::string_view name) {
  return Has(name, "=[]\r\n\0"sv) || name.front() == ';';
}

// Keys compare as the file's reader compares them, so "myquery" is "MyQuery".
bool NameTaken(const ProgramFolder& folder, std::string_view name) {
  const std::string wanted = FoldIniName(name);
  for (const std::string& existing : Names(folder))
    if (FoldIniName(TrimIniBlanks(existing)) == wanted) return true;
  return false;
}

}  // namespace

// Every name and text whole, past any enumeration buffer: the export copies
// them as they are.
std::vector<SavedLookup> SavedLookups(const ProgramFolder& folder) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kSavedLookupsFile);
  std::vector<SavedLookup> saved;
  for (std::string& name : store.keys(path, kSavedLookupsSection)) {
    std::string text = store.value(path, kSavedLookupsSection, name).value_or("");
    saved.push_back({std::move(name), std::move(text)});
  }
  return saved;
}

std::optional<Notice> CheckLookupToSave(std::string_view currentLookup) {
  if (currentLookup.empty() || currentLookup == "0") return kNoLookupToSave;
  return std::nullopt;
}

Notice LookupNameTakenNotice(std::string_view name) {
  return {"Sorry, lookup query with name '" + std::string(name) + "' already exist.", "Error",
          NoticeIcon::Information};
}

SaveLookupOutcome SaveLookup(const ProgramFolder& folder, std::string_view currentLookup,
                             std::string_view answer) {
  const std::string_view name = TrimIniBlanks(answer);
  if (name.empty()) return {SaveLookupStep::kCancelled, std::nullopt};
  if (Has(name, "/,@")) return {SaveLookupStep::kInvalidName, kInvalidLookupName};
  // The name is checked free and then taken under one lock.
  const IniFileLock lock(folder.Path(kSavedLookupsFile));
  if (IniCannotHold(name)) return {SaveLookupStep::kInvalidName, kUnstorableLookupName};
  if (NameTaken(folder, name)) return {SaveLookupStep::kNameTaken, LookupNameTakenNotice(name)};
  if (name.size() > kLongestLookupName) return {SaveLookupStep::kTooLong, kLookupNameTooLong};
  // A line break or NUL in the text would cut the value or start a new line.
  if (currentLookup.empty() || Has(currentLookup, "\r\n\0"sv))
    return {SaveLookupStep::kWriteFailed, kLookupSaveFailed};
  cInifile ini = Dictionary(folder, name);
  ini.Value(currentLookup);
  if (!ini.Success()) return {SaveLookupStep::kWriteFailed, kLookupSaveFailed};
  return {SaveLookupStep::kSaved, kLookupSaved};
}

bool DeleteSavedLookup(const ProgramFolder& folder, std::string_view name) {
  cInifile ini = Dictionary(folder, name);
  ini.DeleteKey();
  return ini.Success();
}

}  // namespace qalamora
