/*
 * Tests how verse pictures are drawn and built using the Amiri Quran font installed on the system,
 * skipping when that font is absent. VersePictureRenderer turns a verse text and number into an
 * image sized by VersePictureLayout. BuildVersePictures writes /pngs/<surah>_<verse>.png from the
 * text and font in a package folder, drawing only pictures that are missing or stale.
 * VerifyVersePictures checks that every verse has a file that starts with the PNG signature.
 */
#include "pictures/verse_pictures.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "pictures/verse_picture_renderer.h"
#include "quran/surah_table.h"
#include "support/temp_folder.h"

namespace qalamora::data {
namespace {

constexpr const char* kAmiriQuran = "/usr/share/fonts/opentype/fonts-hosny-amiri/AmiriQuran.ttf";

std::string AllVerseKeys() {
  std::string keys;
  for (int surah = 1; surah <= kSurahCount; ++surah)
    for (int verse = 1; verse <= SurahVerseCount(surah); ++verse)
      keys += std::to_string(surah) + "_" + std::to_string(verse) + "\n";
  return keys;
}

// Counts pixels whose gray level is under 128, to show that something was drawn.
int DarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  return dark;
}

class VersePictureRendering : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kAmiriQuran)) GTEST_SKIP() << "fonts-hosny-amiri is not installed";
    // Static, so the font is added to the database once per program however many tests run.
    // value(0) is empty if adding failed, which the assertion catches.
    static const QString family =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(kAmiriQuran))
            .value(0);
    ASSERT_FALSE(family.isEmpty());
    family_ = family;
  }
  QString family_;
};

TEST_F(VersePictureRendering, EveryLineHasTheSameHeightAndLongVersesTheFullWidth) {
  const VersePictureLayout layout;
  const VersePictureRenderer renderer(family_, layout);
  const QString word = QString::fromUtf8("ٱلرَّحۡمَٰنِ ");
  const QImage one = renderer.render(word, 3);
  const QImage few = renderer.render(word.repeated(12), 255);
  const QImage many = renderer.render(word.repeated(60), 282);

  // One short verse fills one line: lineHeight plus the top and bottom margins.
  EXPECT_EQ(one.height(), layout.lineHeight + 2 * layout.marginY);
  for (const QImage* image : {&few, &many}) {
    EXPECT_EQ(image->width(), layout.textWidth + 2 * layout.marginX);
    // A wrapped verse takes the full text width plus side margins, and its height, less the
    // margins, is a whole number of lines.
    EXPECT_EQ((image->height() - 2 * layout.marginY) % layout.lineHeight, 0);
  }
  EXPECT_GT(many.height(), few.height());
  EXPECT_GT(few.height(), one.height());
  // A single line is cut to its text, so that the page can centre it.
  EXPECT_LT(one.width(), layout.textWidth / 2);
  EXPECT_GT(DarkPixels(one), 0);
  EXPECT_EQ(qGray(one.pixel(0, 0)), 255);  // light background
}

TEST_F(VersePictureRendering, TheVerseNumberIsDrawn) {
  const VersePictureRenderer renderer(family_);
  const QString verse = QString::fromUtf8("ٱلۡحَمۡدُ لِلَّهِ");
  // The same text with numbers 2 and 7 must give different images.
  EXPECT_NE(renderer.render(verse, 2), renderer.render(verse, 7));
}

// A package folder with a stand-in text (one short verse repeated) and font.
class VersePictureBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kAmiriQuran)) GTEST_SKIP() << "fonts-hosny-amiri is not installed";
    packages_ = folder_.root() + "/node_modules";
    // The text file and font are placed where BuildVersePictures looks for them under the package
    // folder.
    writeText("بِسۡمِ ٱللَّهِ");
    std::filesystem::create_directories(
        std::filesystem::path(packages_ + kHafsFontFile).parent_path());
    std::filesystem::copy_file(kAmiriQuran, packages_ + kHafsFontFile);
  }

  void writeText(const std::string& verse) {
    std::string json = "[";
    // A JSON array of kVerseCount copies of the verse. The verse is not escaped, so it must hold
    // no quote or backslash.
    for (int i = 0; i < kVerseCount; ++i) json += (i ? ",\"" : "\"") + verse + "\"";
    folder_.write("/node_modules" + std::string(kHafsTextFile), json + "]");
  }

  bool build(std::string& log) {
    std::ostringstream out, err;
    // The build gets an empty tools folder.
    const DataContext ctx{folder_.root(), packages_, "", out, err};
    const bool ok = BuildVersePictures(ctx);
    log = out.str() + err.str();
    return ok;
  }

  bool verify(std::string& errors) {
    std::ostringstream out, err;
    const DataContext ctx{folder_.root(), packages_, "", out, err};
    const bool ok = VerifyVersePictures(ctx);
    errors = err.str();
    return ok;
  }

  test::TempFolder folder_;
  std::string packages_;
};

// Traced: the first build draws all 6236 pictures, and the second finds all up to date. Deleting
// one makes verify report "1 of 6236" with its path, and the next build draws only that one. A new
// text then makes all 6236 stale.
TEST_F(VersePictureBuild, DrawsOnlyWhatIsMissingOrOutOfDate) {
  std::string log;
  ASSERT_TRUE(build(log)) << log;
  EXPECT_NE(log.find("6236 verse pictures drawn"), std::string::npos) << log;
  ASSERT_TRUE(verify(log)) << log;
  const QImage first(QString::fromStdString(folder_.fs("/pngs/2_255.png")));
  EXPECT_FALSE(first.isNull());

  ASSERT_TRUE(build(log));
  EXPECT_NE(log.find("all 6236 verse pictures are up to date"), std::string::npos) << log;

  std::filesystem::remove(folder_.fs("/pngs/2_255.png"));
  std::string errors;
  EXPECT_FALSE(verify(errors));
  EXPECT_NE(errors.find("1 of 6236"), std::string::npos) << errors;
  EXPECT_NE(errors.find("/pngs/2_255.png"), std::string::npos) << errors;
  ASSERT_TRUE(build(log));
  EXPECT_NE(log.find("1 verse pictures drawn, 6235 up to date"), std::string::npos) << log;

  // Another text makes every picture stale.
  writeText("ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ");
  ASSERT_TRUE(build(log));
  EXPECT_NE(log.find("6236 verse pictures drawn"), std::string::npos) << log;
  // The redrawn picture of 2:255 must differ from the one drawn from the old text.
  EXPECT_NE(QImage(QString::fromStdString(folder_.fs("/pngs/2_255.png"))), first);
  EXPECT_TRUE(verify(log)) << log;
}

TEST_F(VersePictureBuild, FailsWithoutItsPackages) {
  std::filesystem::remove(packages_ + kHafsFontFile);
  std::string log;
  EXPECT_FALSE(build(log));
  // The failure must name the missing font file.
  EXPECT_NE(log.find("uthmanic-hafs-v22.ttf"), std::string::npos) << log;
  // A failed build must leave no picture behind.
  EXPECT_FALSE(folder_.exists("/pngs/1_1.png"));
}

TEST(VersePictureVerify, NamesWhatIsNotAPicture) {
  test::TempFolder folder;
  std::istringstream keys(AllVerseKeys());
  for (std::string key; std::getline(keys, key);)
    folder.write("/pngs/" + key + ".png", "\x89PNG\r\n\x1a\nrest");
  folder.write("/pngs/114_6.png", "GIF89a....");
  std::ostringstream out, err;
  const DataContext ctx{folder.root(), "", "", out, err};
  // A file that starts with a GIF header fails and is named by its verse key.
  EXPECT_FALSE(VerifyVersePictures(ctx));
  EXPECT_NE(err.str().find("114_6"), std::string::npos) << err.str();

  folder.write("/pngs/114_6.png", "\x89PNG\r\n\x1a\n");
  // The bare signature alone is enough for verify to pass.
  EXPECT_TRUE(VerifyVersePictures(ctx)) << err.str();
}

}  // namespace
}  // namespace qalamora::data
