/*
 * Sets up a program folder: it trims the root, decides whether the reader's folders overlay it,
 * and chooses where generated pages go, keeping a message for the reader when a needed folder
 * cannot be made. It also reads the CD path setting and checks files through the overlay's
 * readable path, so a reader's copy counts as present.
 */
#include "storage/program_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "storage/atomic_file.h"
#include "storage/reader_overlay.h"
#include "storage/settings_table.h"

namespace qalamora {
namespace {

// Drops trailing separators but never empties the root: "/" stays "/", and "/opt/q//" becomes
// "/opt/q".
std::string TrimmedRoot(std::string root) {
  while (root.size() > 1 && (root.back() == '/' || root.back() == '\\')) root.pop_back();
  return root;
}

}  // namespace

// The temp folder starts below the root and Overlay may replace it. Any access error other than a
// missing folder, such as no rights or a read-only file system, counts as unwritable and brings in
// the XDG folders.
ProgramFolder::ProgramFolder(std::string root)
    : root_(TrimmedRoot(std::move(root))), tempFolder_(TrimmedRoot(Path(kTempFolder))) {
  // A folder that is missing is not an installed one: it fails as it always did.
  if (::access(ToFsPath(root_).c_str(), W_OK) != 0 && errno != ENOENT)
    Overlay(ReaderFoldersFromEnvironment());
}

ProgramFolder::ProgramFolder(std::string root, const ReaderFolders& reader)
    : root_(TrimmedRoot(std::move(root))) {
  Overlay(reader);
}

// The program root is registered with the reader's data folder before that folder is made.
void ProgramFolder::Overlay(const ReaderFolders& reader) {
  // Registered even when the folder cannot be made: then writes fail, and
  // never land in the program folder.
  OverlayReaderFolder(root_, reader.data);
  // Only a data-folder problem is reported first; a later page-folder problem does not replace it.
  if (const std::string why = MakeReaderFolder(reader.data); !why.empty())
    storageProblem_ = "Qalamora cannot make the folder for your records and settings, \"" +
                      reader.data + "\": " + why +
                      ". Verses are shown, but nothing you change can be kept.";
  // The first page folder that can be made becomes the temp folder, and the search stops there.
  for (const std::string& pages : reader.pages) {
    if (!MakeReaderFolder(pages).empty()) continue;
    tempFolder_ = pages;
    return;
  }
  // When none can be made, the first candidate is still named in the message, or the temp folder
  // is empty when the environment named none.
  tempFolder_ = reader.pages.empty() ? std::string() : reader.pages.front();
  if (storageProblem_.empty())
    storageProblem_ = "Qalamora cannot make the folder for its pages, \"" + tempFolder_ +
                      "\". Pages cannot be shown.";
}

std::string ProgramFolder::GetCdPath() const { return ReadSetting(*this, Setting::kCdPath); }

bool ProgramFolder::CdDataAvailable() const {
  const std::string cd = GetCdPath();
  // The CD data counts only when a path is set and the translation info file below it opens as a
  // regular file.
  return !cd.empty() && FileExists(cd + std::string(kTranslationInfoFile));
}

// Opening rather than calling stat goes through the overlay's readable path and rejects folders; a
// file that exists but cannot be opened reads as absent.
bool FileExists(std::string_view fullPath) {
  const int fd = ::open(ReadablePath(fullPath).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return regular;
}

std::string ExecutableFolder(const char* argv0) {
  std::error_code error;
  // On Linux /proc/self/exe resolves to the running executable; when it cannot be read, argv0 is
  // made absolute against the current working folder.
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return self.parent_path().string();
}

}  // namespace qalamora
