#include "quran/start_verse.h"

#include <gtest/gtest.h>

#include "quran/quran_session.h"
#include "storage/folder_ini.h"
#include "storage/settings_table.h"
#include "support/quran_fixture.h"

namespace qalamora {
namespace {

using test::QuranFolder;

TEST(StartVerse, AChosenVerseWinsOverTheLastOneRead) {
  QuranFolder data;
  WriteSetting(data.folder, Setting::kVerse, "3_7");
  EXPECT_EQ(FixedStartVerse(data.folder), "");
  EXPECT_EQ(StartupVerseKey(data.folder), "3_7");
  ASSERT_TRUE(SetFixedStartVerse(data.folder, "2_255"));
  EXPECT_EQ(StartupVerseKey(data.folder), "2_255");
  // The exit dialog still keeps the last verse read for when the choice ends.
  EXPECT_EQ(StoredSetting(data.folder, Setting::kVerse), "3_7");
  ASSERT_TRUE(SetFixedStartVerse(data.folder, ""));
  EXPECT_EQ(StartupVerseKey(data.folder), "3_7");
}

TEST(StartVerse, AKeyNamingNoVerseIsNeverStoredNorFollowed) {
  QuranFolder data;
  WriteSetting(data.folder, Setting::kVerse, "3_7");
  ASSERT_TRUE(SetFixedStartVerse(data.folder, "1_2"));
  for (const char* key : {"2_287", "115_1", "2_0", "02_5", "2:255", "root2", " 2_255"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(SetFixedStartVerse(data.folder, key));
    EXPECT_EQ(FixedStartVerse(data.folder), "1_2");
  }
  // A value edited by hand into something else falls back to the last verse read.
  WriteSetting(data.folder, Setting::kStartVerse, "2_287");
  EXPECT_EQ(FixedStartVerse(data.folder), "");
  EXPECT_EQ(StartupVerseKey(data.folder), "3_7");
}

}  // namespace
}  // namespace qalamora
