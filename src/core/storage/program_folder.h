#pragma once
// The program folder: its root and the paths below it. Every relative path
// begins with "\" or "/" and is appended to the root as is. INI values below
// it are read and written through folder_ini.h.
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
