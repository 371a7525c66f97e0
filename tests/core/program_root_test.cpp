/*
 * Parameterised tests check which folder FindProgramRoot chooses when it is given the bin folder
 * of an install prefix. A data folder holding textopt.ini beside the executable wins. The folder
 * under share is used only when that one is absent. When neither holds data, the bin folder itself
 * is the answer.
 */
#include "storage/program_root.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// A folder laid out as an install prefix: bin/ and share/qalamora/.
struct RootCase {
  const char* name;
  bool dataBesideExecutable;
  bool shippedFolder;
  const char* expected;  // relative to the prefix
};

// Makes gtest print a failing case by its name rather than by its raw bytes.
void PrintTo(const RootCase& c, std::ostream* os) { *os << c.name; }

class ProgramRootTest : public testing::TestWithParam<RootCase> {};

TEST_P(ProgramRootTest, FindsTheFolderThatHoldsTheData) {
  const RootCase& c = GetParam();
  TempFolder prefix;
  prefix.write("/bin/qalamora", "");
  if (c.dataBesideExecutable) prefix.write("/bin/data/textopt.ini", "");
  if (c.shippedFolder) prefix.write("/share/qalamora/data/textopt.ini", "");
  EXPECT_EQ(FindProgramRoot(prefix.root() + "/bin"), prefix.root() + c.expected);
}

// The name generator makes each instance read as its case name, such as Installed, in test output.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ProgramRootTest,
    testing::Values(RootCase{"BuildTree", true, false, "/bin"},
                    RootCase{"Installed", false, true, "/share/qalamora"},
                    RootCase{"PortableCopyBesideAnInstall", true, true, "/bin"},
                    RootCase{"NoDataAnywhere", false, false, "/bin"}),
    [](const testing::TestParamInfo<RootCase>& info) { return std::string(info.param.name); });

// A plain file named data beside the executable does not count, so the search moves on to the
// shared folder.
TEST(ProgramRoot, AFileNamedDataIsNoDataFolder) {
  TempFolder prefix;
  prefix.write("/bin/data", "not a folder");
  prefix.write("/share/qalamora/data/textopt.ini", "");
  EXPECT_EQ(FindProgramRoot(prefix.root() + "/bin"), prefix.root() + "/share/qalamora");
}

}  // namespace
}  // namespace qalamora
