/*
 * Keeps a process-wide list, under one mutex, that pairs program roots with reader roots, and maps
 * each program path to its shipped and reader file-system paths. OverlayReaderFolder adds a pair,
 * and PlacesOf uses the first registered root the path lies below. ReadablePath prefers the
 * reader's copy when it is a regular file, and WritablePath sends writes to the reader's copy. A
 * path asked for before its root is registered resolves to the shipped place, written in place.
 */
#include "storage/reader_overlay.h"

#include <sys/stat.h>

#include <array>
#include <mutex>
#include <utility>
#include <vector>

#include "storage/atomic_file.h"
#include "storage/data_files.h"
#include "storage/reader_folder.h"

namespace qalamora {
namespace {

struct Overlay {
  std::string programRoot, readerRoot;
};

// Function-local statics are built on first use, so the order in which statics start up across
// files does not matter.
std::mutex& OverlayMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<Overlay>& Overlays() {
  static std::vector<Overlay> overlays;
  return overlays;
}

// The shipped files whose new keys reach the reader's copy (shipped_merge.h),
// in the form PlacesOf compares, made once: every file access asks.
const std::array<std::string, 4>& MergedFiles() {
  static const std::array<std::string, 4> files = {
      ToFsPath(kSettingsFile), ToFsPath(kCatalogueFile), ToFsPath(kBookListFile),
      ToFsPath(kHadithConfigFile)};
  return files;
}

bool IsFolder(const std::string& fsPath) {
  struct stat st {};
  return ::stat(fsPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

void OverlayReaderFolder(std::string_view programRoot, std::string_view readerRoot) {
  std::lock_guard lock(OverlayMutex());
  std::string root = ToFsPath(programRoot);
  for (const Overlay& overlay : Overlays())
    if (overlay.programRoot == root) return;  // one reader's folder per program folder
  Overlays().push_back({std::move(root), ToFsPath(readerRoot)});
}

FilePlaces PlacesOf(std::string_view programPath) {
  FilePlaces places{ToFsPath(programPath), "", false, false};
  std::lock_guard lock(OverlayMutex());
  for (const Overlay& overlay : Overlays()) {
    const std::string& root = overlay.programRoot;
    // The path must be longer than the root and continue with a slash after it, so "/opt/qa" is
    // not below "/opt/q" and the root itself is never overlaid.
    if (places.shipped.size() <= root.size() || places.shipped.compare(0, root.size(), root) != 0 ||
        places.shipped[root.size()] != '/')
      continue;
    const std::string_view relative = std::string_view(places.shipped).substr(root.size());
    places.overlaid = true;
    // With an empty reader root the path is still marked overlaid, so WritablePath returns empty
    // and nothing is written to the program folder.
    if (!overlay.readerRoot.empty()) places.reader = overlay.readerRoot + std::string(relative);
    // The relative path must equal a merged file exactly; only the first matching registration is
    // used.
    for (const std::string& merged : MergedFiles()) places.mergesShipped |= relative == merged;
    break;
  }
  return places;
}

std::string ReadablePath(std::string_view programPath) {
  FilePlaces places = PlacesOf(programPath);
  struct stat st {};
  if (!places.reader.empty() && ::stat(places.reader.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    return std::move(places.reader);
  return std::move(places.shipped);
}

std::string WritablePath(std::string_view programPath) {
  FilePlaces places = PlacesOf(programPath);
  if (!places.overlaid) return std::move(places.shipped);
  if (places.reader.empty()) return "";  // no reader's folder is known: nothing can be written
  // Each folder is the path up to its last slash. The reader's folder is made only where the
  // shipped folder exists, so a write into a folder the program does not ship still fails.
  const std::string shippedFolder = places.shipped.substr(0, places.shipped.rfind('/'));
  const std::string readerFolder = places.reader.substr(0, places.reader.rfind('/'));
  if (IsFolder(shippedFolder) && !IsFolder(readerFolder)) MakeReaderFolder(readerFolder);
  return std::move(places.reader);
}

}  // namespace qalamora
