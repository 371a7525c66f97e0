#pragma once
// The program folder and the shared routines that read and write below it.
// Every relative path begins with "\" or "/" and is appended to the root as is.
#include <string>
#include <string_view>
#include <vector>

#include "storage/data_files.h"

namespace qalamora {

class ProgramFolder {
 public:
  explicit ProgramFolder(std::string root);

  const std::string& Root() const { return root_; }
  // Root + relative path, in the form the program builds it.
  std::string Path(std::string_view relative) const { return root_ + std::string(relative); }

  std::string ReadIniValue(std::string_view relative, std::string_view section,
                           std::string_view key) const;
  bool WriteIniValue(std::string_view relative, std::string_view section, std::string_view key,
                     std::string_view value) const;
  // Section "settings" / "execute" of the settings file, "0" when absent.
  std::string ReadSetting(std::string_view key) const;
  std::string ReadExecute(std::string_view key) const;
  void WriteExecute(std::string_view key, std::string_view value) const;
  // Key names of a section, and section names of a file, in file order.
  std::vector<std::string> IniKeys(std::string_view relative, std::string_view section) const;
  std::vector<std::string> IniSections(std::string_view relative) const;
  // Exact, case-sensitive comparison against the section's key names.
  bool IniKeyExists(std::string_view relative, std::string_view section,
                    std::string_view key) const;

  // Full path, default "0".
  static std::string ReadIni(std::string_view fullPath, std::string_view section,
                             std::string_view key);
  // From the translation information file; note: key first, section second.
  std::string ReadINILang(std::string_view key, std::string_view section) const;
  // One entry of a verse text or translation, with its fallback file.
  std::string ReadFile(std::string_view key, std::string_view name, std::string_view section) const;
  static std::string ReadFile_simpan(std::string_view fullPath);

  std::string GetCdPath() const;
  bool CdDataAvailable() const;

 private:
  std::string root_;
};

bool FileExists(std::string_view fullPath);

// The folder that holds the running executable: the default program folder.
std::string ExecutableFolder(const char* argv0);

inline constexpr std::string_view kEntryReadError =
    "<p dir=ltr><font size=2>This software experienced an error while reading the entry, as a "
    "result, it "
    "returned an empty value. The data is null/empty. </font></p>";

}  // namespace qalamora
