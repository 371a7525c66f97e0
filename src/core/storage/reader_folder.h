#pragma once
// The reader's own folders, used when the program folder cannot be written (an
// installed program): records, settings and choices in the XDG data folder,
// generated pages in the runtime folder, else the cache folder.
#include <string>
#include <vector>

namespace qalamora {

struct ReaderFolders {
  std::string data;  // $XDG_DATA_HOME/qalamora, by default ~/.local/share/qalamora
  // Where generated pages may go, the first that can be made wins:
  // $XDG_RUNTIME_DIR/qalamora, then $XDG_CACHE_HOME/qalamora/temp (~/.cache).
  std::vector<std::string> pages;
};

ReaderFolders ReaderFoldersFromEnvironment();

// Makes the folder with its missing parents (private to the reader). Empty on
// success, else the reason it cannot be made.
std::string MakeReaderFolder(const std::string& fsPath);

}  // namespace qalamora
