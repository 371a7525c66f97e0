#pragma once
// The process's parsed INI files. A cached copy is trusted only while the file
// keeps its size, times, device and inode (one stat per access), so files
// edited by hand or by another process are read afresh while thousands of reads
// cost no parse. Every write goes through here, under the file's lock, updates
// the copy and replaces the file atomically. Below a program folder the
// reader's folder overlays, reads and writes go where reader_overlay.h says.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "storage/ini_document.h"
#include "storage/reader_overlay.h"

namespace qalamora {

class IniStore {
 public:
  static IniStore& Shared();

  // Paths are program paths: "\" and "/" both separate folders.
  std::optional<std::string> value(std::string_view path, std::string_view section,
                                   std::string_view key);
  std::vector<std::string> keys(std::string_view path, std::string_view section);
  // The parsed file as it is now, for one check of the file: it never changes
  // while held (a later write or re-read makes a new one). Searches read whole
  // texts this way.
  std::shared_ptr<const IniDocument> document(std::string_view path);
  std::vector<std::string> sections(std::string_view path);

  // False when the file cannot be written (a missing folder, no rights).
  bool write(std::string_view path, std::string_view section, std::string_view key,
             std::string_view value);
  // Removing what is not there succeeds and leaves the file untouched.
  bool removeKey(std::string_view path, std::string_view section, std::string_view key);
  bool removeSection(std::string_view path, std::string_view section);
  // Many new keys in one atomic rewrite (IniDocument::append).
  bool append(std::string_view path, const std::vector<IniEntry>& entries);
  // The section's keys replaced by `entries` (all of that section) in one
  // atomic rewrite, so a reader never finds half of the old record and half
  // of the new; a new section goes at the end.
  bool replaceSection(std::string_view path, std::string_view section,
                      const std::vector<IniEntry>& entries);

  // Writes a whole new file (used by the data tools for bulk output).
  bool replaceFile(std::string_view path, std::string bytes);

  // The next access reads the file's bytes again, whatever its stamp says.
  void reread(std::string_view path);

 private:
  struct FileStamp {
    bool exists = false;
    long long size = -1, mtimeNs = -1, ctimeNs = -1;
    unsigned long long inode = 0, device = 0;
    bool operator==(const FileStamp&) const = default;
  };
  // The files a read is made of: the reader's copy, and the shipped file when
  // there is no copy or the copy merges it.
  struct Sources {
    FileStamp reader, shipped;
    bool operator==(const Sources&) const = default;
  };
  struct Entry {
    FilePlaces places;
    std::shared_ptr<IniDocument> document = std::make_shared<IniDocument>();
    Sources sources;
    // Changed within the file system's timestamp granularity: a second change
    // in the same tick would keep size and time, so the stamp cannot be trusted.
    bool racy = false;
  };
  static FileStamp Stamp(const std::string& fsPath);
  static Sources Look(const FilePlaces& places);
  static void Record(Entry& entry, const Sources& sources);
  // What the files hold now, as one document.
  static std::shared_ptr<IniDocument> Read(const Entry& entry, Sources& sources);
  // The up-to-date copy of the file; parses only when the file changed.
  Entry& load(std::string_view path);
  template <typename Edit>
  bool edit(std::string_view path, Edit&& apply);
  // Writes the entry's document to the file and records the new stamp.
  bool commit(std::string_view path, Entry& entry);

  std::mutex mutex_;
  // Keyed by the path as the caller spelled it, so a read needs no allocation.
  struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
  };
  std::unordered_map<std::string, Entry, PathHash, std::equal_to<>> files_;
};

}  // namespace qalamora
