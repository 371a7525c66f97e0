/*
 * Exercises IniStore::Shared(), one store shared by the whole process that keeps parsed copies of
 * INI files. Reads check the copy against the file on disk, so changes made by other programs are
 * seen, including same-size rewrites within one timestamp tick or with the old time put back.
 * Writes go through the atomic file writer. The copy changes only when the file write succeeds,
 * and a write that changes nothing leaves the file alone. Every test uses the same store with its
 * own temporary folder.
 */
#include "storage/ini_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "storage/atomic_file.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// Modification time in nanoseconds; if stat fails, the zeroed struct gives 0.
long long MtimeNs(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
}

// The second read spells the path with a backslash and still reaches the same copy. After the file
// is deleted, the value reads as absent rather than from the stale copy.
TEST(IniStore, FileChangedBySomeoneElseIsReadAfresh) {
  TempFolder dir;
  dir.write("/a.ini", "[s]\r\nk=one\r\n");
  auto& store = IniStore::Shared();
  EXPECT_EQ(store.value(dir.root() + "/a.ini", "s", "k"), "one");
  dir.write("/a.ini", "[s]\r\nk=two\r\n");  // same size: the modification time tells
  EXPECT_EQ(store.value(dir.root() + "\\a.ini", "s", "k"), "two");
  std::filesystem::remove(dir.fs("/a.ini"));
  EXPECT_EQ(store.value(dir.root() + "/a.ini", "s", "k"), std::nullopt);
}

// document() hands out a shared parsed copy. A later write gives the store a new copy rather than
// changing the one already held, so held keeps the old bytes. sectionKeys gives byte offsets into
// bytes() for each name and value. The values come out trimmed and unquoted, duplicates are kept,
// and a missing section gives an empty list.
TEST(IniStore, AHeldDocumentKeepsItsBytesThroughWrites) {
  TempFolder dir;
  dir.write("/h.ini", "[2]\r\n2_1 = \"one\" \r\n2_2=two\r\n2_1=dup\r\n");
  auto& store = IniStore::Shared();
  const std::string path = dir.root() + "/h.ini";
  const auto held = store.document(path);
  EXPECT_TRUE(store.write(path, "2", "2_2", "changed"));
  EXPECT_EQ(held->bytes(), "[2]\r\n2_1 = \"one\" \r\n2_2=two\r\n2_1=dup\r\n");
  EXPECT_EQ(store.value(path, "2", "2_2"), "changed");
  EXPECT_EQ(store.document(path)->value("2", "2_2"), "changed");
  // Names and values as a read gives them, every key in file order.
  std::vector<std::string> keys;
  for (const IniDocument::KeySpan& k : held->sectionKeys("2"))
    keys.push_back(held->bytes().substr(k.nameBegin, k.nameEnd - k.nameBegin) + "=" +
                   held->bytes().substr(k.valueBegin, k.valueEnd - k.valueBegin));
  EXPECT_EQ(keys, (std::vector<std::string>{"2_1=one", "2_2=two", "2_1=dup"}));
  EXPECT_TRUE(held->sectionKeys("3").empty());
}

// utimensat puts back the first atime and mtime, so size and stamp match what was cached. The
// store must still reread, because the change falls inside the stamp's tick. With the stamp pushed
// far into the past, the value stays two.
TEST(IniStore, ChangeWithinOneTimestampTickIsReadAfresh) {
  TempFolder dir;
  dir.write("/r.ini", "[s]\r\nk=one\r\n");
  const std::string fs = dir.fs("/r.ini");
  struct stat first {};
  ::stat(fs.c_str(), &first);
  auto& store = IniStore::Shared();
  EXPECT_EQ(store.value(fs, "s", "k"), "one");
  // Rewritten in place with the same size, in the same tick: the stamp is unchanged.
  dir.write("/r.ini", "[s]\r\nk=two\r\n");
  const struct timespec same[2] = {first.st_atim, first.st_mtim};
  ::utimensat(AT_FDCWD, fs.c_str(), same, 0);
  EXPECT_EQ(store.value(fs, "s", "k"), "two");
  // Once the file is older than a tick its stamp is trusted again.
  const struct timespec old[2] = {{1000, 0}, {1000, 0}};
  ::utimensat(AT_FDCWD, fs.c_str(), old, 0);
  EXPECT_EQ(store.value(fs, "s", "k"), "two");
}

// The 150 ms sleep moves the file past the window in which its stamp cannot be trusted, so the
// first read caches on the stamp. The rewrite then keeps the inode, the size and the restored
// times.
TEST(IniStore, OldFileRewrittenInPlaceKeepingSizeAndTimeIsReadAfresh) {
  TempFolder dir;
  dir.write("/o.ini", "[s]\r\nk=one\r\n");
  const std::string fs = dir.fs("/o.ini");
  const struct timespec old[2] = {{1000, 0}, {1000, 0}};
  ::utimensat(AT_FDCWD, fs.c_str(), old, 0);
  // Past the racy window of its creation, so the copy is trusted on its stamp.
  ::usleep(150'000);
  auto& store = IniStore::Shared();
  EXPECT_EQ(store.value(fs, "s", "k"), "one");
  // Another program changes the same inode, same size, and puts the old time back:
  // only the change time tells.
  dir.write("/o.ini", "[s]\r\nk=two\r\n");
  ::utimensat(AT_FDCWD, fs.c_str(), old, 0);
  EXPECT_EQ(store.value(fs, "s", "k"), "two");
}

// The path is given with backslashes. The file keeps its comment line and LF endings, and only the
// value changes.
TEST(IniStore, WriteUpdatesFileAndCopy) {
  TempFolder dir;
  const std::string path = dir.root() + "\\data\\b.ini";
  dir.write("/data/b.ini", "; records\n[s]\nk=1\n");
  auto& store = IniStore::Shared();
  ASSERT_TRUE(store.write(path, "s", "k", "2"));
  EXPECT_EQ(store.value(path, "s", "k"), "2");
  EXPECT_EQ(dir.read("/data/b.ini"), "; records\n[s]\nk=2\n");
}

// A set to the same value and removals of a missing key or section all return true. The
// modification time stays at 1000 s, which shows the file was not rewritten. Removing from a file
// that does not exist returns true and creates nothing.
TEST(IniStore, WriteThatChangesNothingLeavesFileUntouched) {
  TempFolder dir;
  dir.write("/c.ini", "[s]\r\nk=v\r\n");
  const std::string fs = dir.fs("/c.ini");
  const struct timespec old[2] = {{1000, 0}, {1000, 0}};
  ::utimensat(AT_FDCWD, fs.c_str(), old, 0);
  auto& store = IniStore::Shared();
  EXPECT_TRUE(store.write(fs, "s", "k", "v"));
  EXPECT_TRUE(store.removeKey(fs, "s", "missing"));
  EXPECT_TRUE(store.removeSection(fs, "missing"));
  EXPECT_EQ(MtimeNs(fs), 1000LL * 1000000000LL);
  EXPECT_FALSE(dir.exists("/none.ini"));
  EXPECT_TRUE(store.removeKey(dir.root() + "/none.ini", "s", "k"));
  EXPECT_FALSE(dir.exists("/none.ini"));
}

// The write fails, and no folder is created on the way.
TEST(IniStore, WriteIntoMissingFolderFails) {
  TempFolder dir;
  EXPECT_FALSE(IniStore::Shared().write(dir.root() + "/nofolder/x.ini", "s", "k", "v"));
  EXPECT_FALSE(dir.exists("/nofolder"));
}

// The fault hook returning false makes the atomic write fail before its rename. The file keeps its
// old bytes, the cached value stays old, and no temporary file is left, so the folder holds
// exactly one entry. Once the hook is cleared with nullptr, the same write succeeds.
TEST(IniStore, FailureBeforeRenameLeavesOldFileWhole) {
  TempFolder dir;
  const std::string old = "[s]\r\nk=old\r\n;keep me\r\n";
  dir.write("/d.ini", old);
  auto& store = IniStore::Shared();
  const std::string path = dir.root() + "/d.ini";
  SetAtomicWriteFaultHook([] { return false; });
  EXPECT_FALSE(store.write(path, "s", "k", "new"));
  SetAtomicWriteFaultHook(nullptr);
  EXPECT_EQ(dir.read("/d.ini"), old);
  EXPECT_EQ(store.value(path, "s", "k"), "old");  // the copy did not run ahead of the file
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.root()), {}), 1)
      << "temporary file left behind";
  EXPECT_TRUE(store.write(path, "s", "k", "new"));
  EXPECT_EQ(dir.read("/d.ini"), "[s]\r\nk=new\r\n;keep me\r\n");
}

// After the rewrite, the file still has mode 0600 rather than the permissions a freshly created
// file would get.
TEST(IniStore, KeepsFilePermissions) {
  TempFolder dir;
  dir.write("/p.ini", "[s]\n");
  ::chmod(dir.fs("/p.ini").c_str(), 0600);
  ASSERT_TRUE(IniStore::Shared().write(dir.root() + "/p.ini", "s", "k", "v"));
  struct stat st {};
  ::stat(dir.fs("/p.ini").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace qalamora
