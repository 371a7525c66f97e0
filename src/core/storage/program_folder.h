#pragma once
// The program folder and the shared routines that read and write below it.
// Every relative path begins with "\" or "/" and is appended to the root as is.
// A program folder that exists but cannot be written (an installed program)
// is overlaid by the reader's own folder (reader_overlay.h): paths keep the
// program folder's form, and the storage below them reads and writes the
// reader's copies.
#include <string>
#include <string_view>
#include <vector>

#include "storage/data_files.h"
#include "storage/reader_folder.h"

namespace qalamora {

class ProgramFolder {
 public:
  // A root that exists but cannot be written is overlaid by the reader's
  // folders the environment names; any other root is used in place.
  explicit ProgramFolder(std::string root);
  // A root overlaid by these reader's folders, whether it can be written or not.
  ProgramFolder(std::string root, const ReaderFolders& reader);

  const std::string& Root() const { return root_; }
  // Root + relative path, in the form the program builds it.
  std::string Path(std::string_view relative) const { return root_ + std::string(relative); }
  // Where generated pages are written: "temp" below the root, or the reader's page folder.
  const std::string& TempFolder() const { return tempFolder_; }
  // Why the reader's folder could not be made, naming it; empty when all is well.
  // The program then still shows verses, but keeps no change.
  const std::string& StorageProblem() const { return storageProblem_; }

  std::string ReadIniValue(std::string_view relative, std::string_view section,
                           std::string_view key) const;
  bool WriteIniValue(std::string_view relative, std::string_view section, std::string_view key,
                     std::string_view value) const;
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

  std::string GetCdPath() const;
  bool CdDataAvailable() const;

 private:
  void Overlay(const ReaderFolders& reader);

  std::string root_, tempFolder_, storageProblem_;
};

bool FileExists(std::string_view fullPath);

// The folder that holds the running executable: the default program folder.
std::string ExecutableFolder(const char* argv0);

}  // namespace qalamora
