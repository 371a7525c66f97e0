#pragma once
// A program folder that cannot be written, overlaid by the reader's folder:
// a file the reader has changed is read from the reader's copy, every other
// one from the shipped folder, and every write lands in the reader's folder.
// Program paths keep their form; only the file-system path changes.
#include <string>
#include <string_view>

namespace qalamora {

// From now on, files below `programRoot` are overlaid by `readerRoot` (both
// file-system paths without a trailing separator).
void OverlayReaderFolder(std::string_view programRoot, std::string_view readerRoot);

struct FilePlaces {
  std::string shipped;    // the file below the program folder
  std::string reader;     // its copy below the reader's folder; empty when none is known
  bool overlaid = false;  // false: the program folder is written in place
  // A shipped file the reader changes (settings, text and book choices): what
  // an upgrade adds to the shipped file shows through the reader's copy.
  bool mergesShipped = false;
};
FilePlaces PlacesOf(std::string_view programPath);

// The file a read opens: the reader's copy when there is one, else the shipped file.
std::string ReadablePath(std::string_view programPath);
// The file a write replaces, empty when none can be. In the reader's folder,
// the file's folder is made when the shipped folder has it, so a write fails
// where it fails in place.
std::string WritablePath(std::string_view programPath);

}  // namespace qalamora
