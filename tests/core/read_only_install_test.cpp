// The program run from a folder its reader cannot write, as a package installs
// it: a child process, as an ordinary user (nobody when the tests run as root,
// for whom no folder is read-only), tags a verse and shows its page.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "quran/quran_session.h"
#include "records/tags.h"
#include "storage/atomic_file.h"
#include "storage/program_folder.h"
#include "support/quran_fixture.h"
#include "verse_view/verse_page.h"

namespace qalamora {
namespace {

namespace fs = std::filesystem;
using test::QuranFolder;
using test::RecordingView;
using test::TempFolder;

// The user and group the child switches to when the tests run as root. The home folder is handed
// to this id so the child can write there.
constexpr uid_t kNobody = 65534;

// Maps every path under root to its bytes, or <folder>, plus its permission bits. Comparing two
// maps therefore catches changed content as well as changed modes.
std::map<std::string, std::string> Contents(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string bytes = "<folder>";
    if (entry.is_regular_file()) ReadWholeFile(entry.path().string(), bytes);
    files[entry.path().string()] = bytes + " " + std::to_string(int(entry.status().permissions()));
  }
  return files;
}

// Removing write clears it for owner, group and others. Adding it back grants only the owner,
// which is enough for the test process to delete the tree afterwards.
void SetWritable(const std::string& root, bool writable) {
  const auto bits = writable
                        ? fs::perms::owner_write
                        : fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const auto options = writable ? fs::perm_options::add : fs::perm_options::remove;
  // The root is changed first, then each entry below it. Listing a folder needs read and execute,
  // not write, so iteration still works after write is gone.
  fs::permissions(root, bits, options);
  for (const auto& entry : fs::recursive_directory_iterator(root))
    fs::permissions(entry.path(), bits, options);
}

// The exit status of `body` run in a child process as an ordinary user.
int RunAsReader(const std::function<bool()>& body) {
  // As root, the child drops its supplementary groups, then its group, then its user. setgid must
  // come before setuid, because once root is given up the group can no longer change. Exit code 3
  // marks a failed drop, apart from the body's 0 or 1, and _exit skips the atexit handlers and
  // stdio flushes inherited from the test process.
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(3);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that ends by a signal gives -1, so it can never pass as success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReadOnlyInstall, TagAndPageLandInTheReadersFolderAndTheProgramFolderStaysAsItWas) {
  QuranFolder data;
  const std::string root = data.dir.root();
  // Root ignores permission bits, so the folder is only opened for reading to others and the child
  // runs as nobody. An ordinary user strips write from the whole tree instead.
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    fs::permissions(root,
                    fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                        fs::perms::others_exec,
                    fs::perm_options::add);
  } else {
    SetWritable(root, false);
  }
  TempFolder home;
  if (asRoot) {
    ASSERT_EQ(::chown(home.root().c_str(), kNobody, kNobody), 0);
  }
  // The snapshot is taken before the child runs, so any file the child creates or changes in the
  // program folder shows up as a difference.
  const auto before = Contents(root);

  // The environment is changed only in the child. Clearing the XDG data and cache variables sends
  // the reader folders to the home, and the runtime folder points inside the home.
  const int status = RunAsReader([&] {
    ::setenv("HOME", home.root().c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CACHE_HOME");
    ::setenv("XDG_RUNTIME_DIR", (home.root() + "/run").c_str(), 1);
    const ProgramFolder folder(root);
    // A non-empty StorageProblem means the reader's folders could not be made, so nothing later
    // could land there.
    if (!folder.StorageProblem().empty()) return false;
    if (!SaveTag(folder, "2_255", "light", "1/1/2027").saved) return false;
    QuranSession session;
    session.currentKey = "2_255";
    RecordingView view;
    viewVerse(folder, session, "t", view);
    return view.shownFile == home.root() + "/run/qalamora/wow1.htm";
  });
  const auto after = Contents(root);
  // Write is restored before any ASSERT can return early, so the temporary folder can always
  // delete the tree.
  if (!asRoot) SetWritable(root, true);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(after, before);

  // With XDG_DATA_HOME unset, records land in .local/share under the home.
  const std::string records = home.root() + "/.local/share/qalamora/data";
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(records + "/bookmark.ini", bytes));
  EXPECT_EQ(bytes, "[2_255]\r\n1=light@1/1/2027\r\n");
  EXPECT_TRUE(ReadWholeFile(records + "/tracked.ini", bytes));
  EXPECT_EQ(bytes, "[2]\r\n1=2_255\r\n");
  EXPECT_TRUE(ReadWholeFile(home.root() + "/run/qalamora/wow1.htm", bytes));
  EXPECT_NE(bytes.find(test::kArabicVerse), std::string::npos);
}

}  // namespace
}  // namespace qalamora
