#include "word_index/word_index_step.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "quran/surah_table.h"
#include "storage/data_files.h"
#include "storage/ini_store.h"
#include "support/temp_folder.h"
#include "support/word_index_texts.h"
#include "text/windows1256.h"
#include "wordindex/word_index_format.h"

namespace qalamora::data {
namespace {

// Converts a UTF-8 literal to Windows-1256 bytes; value() throws when the text has no such
// encoding, which fails the test at that call.
std::string W(const char* utf8) { return Utf8ToWindows1256(utf8).value(); }

// A program folder with whole stand-in texts and the surah names.
class WordIndexStep : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteStandInQuranTexts(folder_);

    // A JSON array of objects with ids 1 to kSurahCount, all with the same name, written where the
    // build step reads chapter names under node_modules.
    std::string json = "[";
    for (int surah = 1; surah <= kSurahCount; ++surah)
      json += (surah > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(surah) +
              ",\"name\":\"سورة\"}";
    folder_.write("/node_modules/quran-json/dist/chapters/index.json", json + "]");
  }

  bool run(bool (*step)(const DataContext&), std::string& errors) {
    std::ostringstream out, err;
    // The program folder's root, its node_modules folder, an empty third field, then the output
    // and error streams.
    const DataContext ctx{folder_.root(), folder_.root() + "/node_modules", "", out, err};
    const bool ok = step(ctx);
    errors = err.str();
    return ok;
  }

  std::string path(std::string_view relative) const {
    return folder_.root() + std::string(relative);
  }

  test::TempFolder folder_;
};

TEST_F(WordIndexStep, BuildsFilesThatVerify) {
  std::string errors;
  ASSERT_TRUE(run(BuildWordIndexFiles, errors)) << errors;
  ASSERT_TRUE(run(VerifyWordIndexFiles, errors)) << errors;

  // IniStore::Shared is one store for the process, so these reads see the files the steps just
  // wrote.
  IniStore& store = IniStore::Shared();
  EXPECT_EQ(store.value(path(kMujamSurahFile), "surah", "114"), W("سورة"));
  // مِن stands 6236 times: listed, with an empty verse map.
  const std::vector<std::string> minKeys = store.keys(path(kMujamWordFile), "29");
  ASSERT_EQ(minKeys.size(), 1u);
  EXPECT_EQ(store.value(path(kMujamWordFile), "29", minKeys[0]), W("مِن"));
  EXPECT_EQ(store.value(path(kMujamHeadingFile), "29", minKeys[0]), W("من"));
  EXPECT_EQ(store.value(path(kMujamMapFile), "pos", minKeys[0]), "");
  // The build must not produce savelist.ini.
  EXPECT_FALSE(folder_.exists("/data/mujam/savelist.ini"));

  // Unchanged input leaves the files as they are.
  const auto before = std::filesystem::last_write_time(folder_.fs(std::string(kMujamMapFile)));
  ASSERT_TRUE(run(BuildWordIndexFiles, errors)) << errors;
  EXPECT_EQ(std::filesystem::last_write_time(folder_.fs(std::string(kMujamMapFile))), before);
}

TEST_F(WordIndexStep, VerifyFindsDamage) {
  std::string errors;
  ASSERT_TRUE(run(BuildWordIndexFiles, errors)) << errors;
  const std::string cleanText = folder_.read("/data/translation/qurc.ini");
  IniStore& store = IniStore::Shared();
  // Any key of group 7 serves as the target of every damage case; at(0) throws if the group is
  // empty.
  const std::string someKey = store.keys(path(kMujamWordFile), "7").at(0);
  const struct {
    const char* name;
    std::function<void()> damage;
    const char* expected;
  } cases[] = {
      {"a key in two groups", [&] { store.write(path(kMujamWordFile), "8", someKey, "x"); },
       "more than once"},
      {"a verse map lost", [&] { store.removeKey(path(kMujamMapFile), "pos", someKey); },
       "verse map"},
      {"a map without its last comma",
       [&] {
         // Drops the trailing comma; dereferencing relies on the key having a map value, which the
         // verify just before it has confirmed.
         const std::string map = *store.value(path(kMujamMapFile), "pos", someKey);
         store.write(path(kMujamMapFile), "pos", someKey, map.substr(0, map.size() - 1));
       },
       "does not end with ','"},
      {"a word of qurc not indexed",
       [&] { store.write(path("/data/translation/qurc.ini"), "2", "2_7", W("من لم")); }, "2_7"},
      {"a surah without its name", [&] { store.write(path(kMujamSurahFile), "surah", "5", ""); },
       "surah 5"},
  };
  // Each case starts over: the clean qurc text is restored and the mujam folder removed, then
  // build and verify must both pass before the damage. One case's damage therefore never reaches
  // the next.
  for (const auto& c : cases) {
    store.replaceFile(path("/data/translation/qurc.ini"), cleanText);
    std::filesystem::remove_all(folder_.fs("/data/mujam"));
    ASSERT_TRUE(run(BuildWordIndexFiles, errors)) << c.name << errors;
    ASSERT_TRUE(run(VerifyWordIndexFiles, errors)) << c.name << errors;
    c.damage();
    EXPECT_FALSE(run(VerifyWordIndexFiles, errors)) << c.name;
    EXPECT_NE(errors.find(c.expected), std::string::npos) << c.name << ": " << errors;
  }
}

TEST_F(WordIndexStep, RefusesTextsThatDisagreeOrAreMissing) {
  std::string errors;
  // Only qurc changes for verse 1_1, so the two texts disagree there; build must name the verse
  // key and write no maps.ini.
  IniStore::Shared().write(path("/data/translation/qurc.ini"), "1", "1_1", W("من كلمة"));
  EXPECT_FALSE(run(BuildWordIndexFiles, errors));
  EXPECT_NE(errors.find("1_1"), std::string::npos) << errors;
  EXPECT_FALSE(folder_.exists("/data/mujam/maps.ini"));

  // With the vowelled text file gone, the error names the missing file.
  std::filesystem::remove(folder_.fs("/data/translation/qur_a.ini"));
  EXPECT_FALSE(run(BuildWordIndexFiles, errors));
  EXPECT_NE(errors.find("qur_a.ini is missing"), std::string::npos) << errors;
}

}  // namespace
}  // namespace qalamora::data
