#include "cli_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

struct Result {
  int status;
  std::string out, err;
};

Result Cli(const TempFolder& dir, std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = cli::Run(dir.root(), args, out, err);
  return {status, out.str(), err.str()};
}

TEST(Cli, IniCommandsRoundTrip) {
  TempFolder dir;
  dir.write("/data/readme.txt", "");
  EXPECT_EQ(Cli(dir, {"ini", "set", "/data/bookmark.ini", "1", "key", "2_255"}).status, 0);
  EXPECT_EQ(Cli(dir, {"ini", "set", "\\data\\bookmark.ini", "1", "name", "Kursi"}).status, 0);
  EXPECT_EQ(Cli(dir, {"ini", "set", "/data/bookmark.ini", "2", "key", "1_1"}).status, 0);
  EXPECT_EQ(Cli(dir, {"ini", "get", "/data/bookmark.ini", "1", "KEY"}).out, "2_255\n");
  EXPECT_EQ(Cli(dir, {"ini", "get", "/data/bookmark.ini", "1", "none", "dflt"}).out, "dflt\n");
  EXPECT_EQ(Cli(dir, {"ini", "get", "/data/bookmark.ini", "1", "none"}).out, "\n");
  EXPECT_EQ(Cli(dir, {"ini", "keys", "/data/bookmark.ini", "1"}).out, "key\nname\n");
  EXPECT_EQ(Cli(dir, {"ini", "sections", "/data/bookmark.ini"}).out, "1\n2\n");
  EXPECT_EQ(Cli(dir, {"ini", "delete-key", "/data/bookmark.ini", "1", "name"}).status, 0);
  EXPECT_EQ(Cli(dir, {"ini", "delete-section", "/data/bookmark.ini", "2"}).status, 0);
  EXPECT_EQ(dir.read("/data/bookmark.ini"), "[1]\r\nkey=2_255\r\n");
}

TEST(Cli, FailuresExitOneWithMessage) {
  TempFolder dir;
  const std::vector<std::vector<std::string>> failing = {
      {"ini", "set", "/nofolder/x.ini", "s", "k", "v"},
      {"ini", "get", "/x.ini"},
      {"surah", "115"},
      {"describe", "2_255", "3", "a", "b"},
      {"frobnicate"},
      {},
  };
  for (const auto& args : failing) {
    const Result r = Cli(dir, args);
    EXPECT_EQ(r.status, 1) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(r.err.empty());
  }
}

TEST(Cli, QuranCommands) {
  TempFolder dir;
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"surah", "4"}, "4:al-Nisa\x92:176:2\n"},
      {{"match-surah", "yaasin"}, "36\n"},
      {{"match-surah", "qqq"}, "0\n"},
      {{"describe", "2_255", "2", "", "Surah "}, "Surah  al-Baqarah 255:2\n"},
      {{"describe", "2_255", "1", "Ayat", "Surah"}, "Ayat 255 Surah al-Baqarah\n"},
      {{"match", "MERCY", "the merciful mercy"}, "yes\n"},
      {{"match", "\xC8\xF3", "\xC8\xF3"}, "no\n"},
  };
  for (const auto& [args, expected] : cases) {
    const Result r = Cli(dir, args);
    EXPECT_EQ(r.status, 0) << args[0];
    EXPECT_EQ(r.out, expected) << args[0];
  }
}

}  // namespace
}  // namespace qalamora
