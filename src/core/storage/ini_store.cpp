/*
 * Caches one parsed IniDocument per program path and keeps it in step with the files it comes
 * from: the reader's copy, the shipped file, or both merged. Each access takes the mutex, stats
 * the sources again, and re-reads only when size, times, inode or device changed or the last look
 * fell in the racy window. Edits made through edit() hold an IniFileLock and then the mutex,
 * change the cached document or a copy of it, write the file atomically and record the new stamps.
 * A failed write puts the previous document back.
 */
#include "storage/ini_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>

#include "storage/atomic_file.h"
#include "storage/file_lock.h"
#include "storage/shipped_merge.h"

namespace qalamora {
namespace {

// File times move in coarse ticks (a few milliseconds); this is well above one.
constexpr long long kRacyWindowNs = 100'000'000;

// Wall-clock time, because Record compares it against file times.
long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Anything but an existing regular file stamps as absent. Size, both times, inode and device
// together tell a file replaced by rename, which gets a new inode, from an unchanged one.
IniStore::FileStamp IniStore::Stamp(const std::string& fsPath) {
  struct stat st {};
  if (::stat(fsPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return {true,
          static_cast<long long>(st.st_size),
          static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
          static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec,
          static_cast<unsigned long long>(st.st_ino),
          static_cast<unsigned long long>(st.st_dev)};
}

// The shipped file is stamped only when it can matter: the reader's copy is missing, or the entry
// merges the two.
IniStore::Sources IniStore::Look(const FilePlaces& places) {
  Sources now;
  if (!places.reader.empty()) now.reader = Stamp(places.reader);
  if (!now.reader.exists || places.mergesShipped) now.shipped = Stamp(places.shipped);
  return now;
}

// A file touched within the last 100 ms could change again inside the same timestamp tick, so
// equal stamps cannot prove equal bytes. For example, an mtime 40 ms old makes the entry racy, and
// the next load reads it again.
void IniStore::Record(Entry& entry, const Sources& sources) {
  entry.sources = sources;
  const long long now = NowNs();
  auto recent = [now](const FileStamp& s) {
    return s.exists && now - std::max(s.mtimeNs, s.ctimeNs) < kRacyWindowNs;
  };
  entry.racy = recent(sources.reader) || recent(sources.shipped);
}

std::shared_ptr<IniDocument> IniStore::Read(const Entry& entry, Sources& sources) {
  const FilePlaces& places = entry.places;
  std::string bytes;
  if (sources.reader.exists && ReadWholeFile(places.reader, bytes)) {
    std::string shipped;
    if (places.mergesShipped && sources.shipped.exists && ReadWholeFile(places.shipped, shipped))
      return std::make_shared<IniDocument>(MergedWithShipped(bytes, std::move(shipped)));
  } else {
    // A reader's copy that cannot be read gives way to the shipped file.
    if (sources.reader.exists) sources.shipped = Stamp(places.shipped);
    // With neither file readable the document is empty, and every key reads as missing.
    if (!sources.shipped.exists || !ReadWholeFile(places.shipped, bytes)) bytes.clear();
  }
  // A racy copy is read again, but parsed again only when the bytes differ.
  if (bytes == entry.document->bytes()) return entry.document;
  return std::make_shared<IniDocument>(std::move(bytes));
}

IniStore& IniStore::Shared() {
  static IniStore store;
  return store;
}

// The caller must hold mutex_. A new path gets its places from PlacesOf once, when its entry is
// created.
IniStore::Entry& IniStore::load(std::string_view path) {
  auto it = files_.find(path);
  if (it == files_.end()) {
    it = files_.emplace(std::string(path), Entry{}).first;
    it->second.places = PlacesOf(path);
  }
  Entry& entry = it->second;
  Sources now = Look(entry.places);
  if (now == entry.sources && !entry.racy) return entry;
  entry.document = Read(entry, now);
  Record(entry, now);
  return entry;
}

// Marks only paths already cached, so their next load reads the files again even if the stamps
// look unchanged.
void IniStore::reread(std::string_view path) {
  std::lock_guard lock(mutex_);
  if (auto it = files_.find(path); it != files_.end()) it->second.racy = true;
}

std::optional<std::string> IniStore::value(std::string_view path, std::string_view section,
                                           std::string_view key) {
  std::lock_guard lock(mutex_);
  return load(path).document->value(section, key);
}

std::shared_ptr<const IniDocument> IniStore::document(std::string_view path) {
  std::lock_guard lock(mutex_);
  return load(path).document;
}

std::vector<std::string> IniStore::keys(std::string_view path, std::string_view section) {
  std::lock_guard lock(mutex_);
  return load(path).document->keys(section);
}

std::vector<std::string> IniStore::sections(std::string_view path) {
  std::lock_guard lock(mutex_);
  return load(path).document->sections();
}

bool IniStore::commit(std::string_view path, Entry& entry) {
  if (!WriteFileAtomic(WritablePath(path), entry.document->bytes())) return false;
  // Right after the write the file is recent, so the entry is racy. The next load reads the file
  // again, but Read keeps the same document when the bytes match.
  Record(entry, Look(entry.places));
  return true;
}

template <typename Edit>
bool IniStore::edit(std::string_view path, Edit&& apply) {
  // The lock's constructor calls reread, which takes mutex_, so the file lock must be built before
  // mutex_ is locked here.
  const IniFileLock fileLock(path);
  std::lock_guard lock(mutex_);
  Entry& entry = load(path);
  std::string before = entry.document->bytes();
  // A document someone still holds stays as it was: edit a copy.
  if (entry.document.use_count() > 1) entry.document = std::make_shared<IniDocument>(before);
  if (!apply(*entry.document)) return true;  // nothing changed: the file stays as it is
  if (commit(path, entry)) return true;
  // The file still holds the old bytes.
  entry.document = std::make_shared<IniDocument>(std::move(before));
  return false;
}

bool IniStore::write(std::string_view path, std::string_view section, std::string_view key,
                     std::string_view value) {
  return edit(path, [&](IniDocument& d) { return d.set(section, key, value); });
}

bool IniStore::removeKey(std::string_view path, std::string_view section, std::string_view key) {
  return edit(path, [&](IniDocument& d) { return d.removeKey(section, key); });
}

bool IniStore::removeSection(std::string_view path, std::string_view section) {
  return edit(path, [&](IniDocument& d) { return d.removeSection(section); });
}

bool IniStore::append(std::string_view path, const std::vector<IniEntry>& entries) {
  return edit(path, [&](IniDocument& d) { return d.append(entries); });
}

bool IniStore::replaceSection(std::string_view path, std::string_view section,
                              const std::vector<IniEntry>& entries) {
  return edit(path, [&](IniDocument& d) {
    const bool removed = d.removeSection(section);
    // append comes first in the ||, so it always runs, even when the removal already changed the
    // bytes. The entries go to the end of the file as a new section, since the old one is gone.
    return d.append(entries) || removed;
  });
}

// Takes the mutex but no IniFileLock. load still runs first so the entry exists and has its
// places.
bool IniStore::replaceFile(std::string_view path, std::string bytes) {
  std::lock_guard lock(mutex_);
  Entry& entry = load(path);
  // Replaced outright: a caller holding the previous document keeps it unchanged.
  entry.document = std::make_shared<IniDocument>(std::move(bytes));
  if (commit(path, entry)) return true;
  files_.erase(files_.find(path));  // unknown state: the next access reads the file
  return false;
}

}  // namespace qalamora
