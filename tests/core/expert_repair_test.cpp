#include "lookup/expert_repair.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lookup/lookup_box.h"
#include "storage/atomic_file.h"
#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// A program folder with a notes file, a file beside the folder and links to both.
struct RepairFolder {
  RepairFolder() {
    dir.write("/data/notes.ini", "[n]\r\na=1\r\n");
    outside = dir.root() + "x.ini";  // "<root>x.ini": a sibling of the folder
    std::ofstream(outside) << "outside";
    fs::create_symlink(outside, dir.root() + "/data/away.ini");
    fs::create_symlink(dir.root() + "/data/notes.ini", dir.root() + "/data/near.ini");
  }
  ~RepairFolder() { fs::remove(outside); }
  std::string ReadOutside() const {
    std::ifstream in(outside);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TempFolder dir;
  ProgramFolder folder{dir.root()};
  std::string outside;
};

TEST(ExpertRepair, TheBoxPrefixStartsIt) {
  EXPECT_EQ(ClassifyLookupBox("#**amend$@data@notes"), LookupBoxCommand::kRepair);
  EXPECT_EQ(ClassifyLookupBox("#**amend"), LookupBoxCommand::kRun);
  EXPECT_EQ(ClassifyLookupBox("$jwjrqm$"), LookupBoxCommand::kCredit);
  EXPECT_EQ(ClassifyLookupBox(""), LookupBoxCommand::kEmpty);
}

TEST(ExpertRepair, OpensOnlyFilesInsideTheFolder) {
  RepairFolder f;
  const struct {
    const char* box;
    bool readable;
  } rows[] = {
      {"#**amend$@data@notes", true},
      {"#**amend$@data@notes$ignored", true},
      {"#**amend$@data@near", true},       // a link that stays inside
      {"#**amend$@data@away", false},      // a link that leads outside
      {"#**amend$@data@..@..@x", false},   // ".." pieces
      {"#**amend$@data@..@notes", false},  // even when they come back inside
      {"#**amend$x", false},               // no separator: "<root>x.ini"
      {"#**amend$@data@missing", false},
      {"#**amend$@data", false},  // a folder, not a file
      {"#**amend$", false},
  };
  for (const auto& row : rows) {
    const RepairFile file = OpenRepairFile(f.folder, row.box);
    EXPECT_EQ(file.readable, row.readable) << row.box;
    EXPECT_EQ(file.text, row.readable ? "[n]\r\na=1\r\n" : std::string(kRepairReadError))
        << row.box;
  }
  EXPECT_EQ(OpenRepairFile(f.folder, "#**amend$@data@notes").path,
            f.dir.root() + "/data/notes.ini");
}

TEST(ExpertRepair, WritesBackOnlyInsideTheFolder) {
  RepairFolder f;
  EXPECT_TRUE(WriteRepairFile(f.folder, "#**amend$@data@notes", "[n]\r\na=2\r\n"));
  EXPECT_EQ(f.dir.read("/data/notes.ini"), "[n]\r\na=2\r\n");
  // Through an inside link the file it names is replaced, and the link stays.
  EXPECT_TRUE(WriteRepairFile(f.folder, "#**amend$@data@near", "[n]\r\na=3\r\n"));
  EXPECT_EQ(f.dir.read("/data/notes.ini"), "[n]\r\na=3\r\n");
  EXPECT_TRUE(fs::is_symlink(f.dir.root() + "/data/near.ini"));

  EXPECT_FALSE(WriteRepairFile(f.folder, "#**amend$@data@away", "changed"));
  EXPECT_FALSE(WriteRepairFile(f.folder, "#**amend$x", "changed"));
  EXPECT_EQ(f.ReadOutside(), "outside");
  EXPECT_FALSE(WriteRepairFile(f.folder, "#**amend$@data@new", "created"));
  EXPECT_FALSE(fs::exists(f.dir.root() + "/data/new.ini"));
}

TEST(ExpertRepair, AFailedWriteKeepsTheFile) {
  RepairFolder f;
  SetAtomicWriteFaultHook([] { return false; });
  EXPECT_FALSE(WriteRepairFile(f.folder, "#**amend$@data@notes", "half"));
  SetAtomicWriteFaultHook({});
  EXPECT_EQ(f.dir.read("/data/notes.ini"), "[n]\r\na=1\r\n");
}

}  // namespace
}  // namespace qalamora
