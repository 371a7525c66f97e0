/*
 * Makes one PNG per verse below kPictureFolder from the Hafs text JSON and font in the packages
 * folder. LoadSource reads both and forms a stamp from kDrawingVersion and a SHA-256 of the text
 * and font bytes. BuildVersePictures compares that stamp with the stamp file: when they match it
 * draws only the missing pictures, otherwise it draws all of them. The drawing runs on several
 * threads that share one renderer and one atomic counter. The stamp file is removed before drawing
 * and written only after every picture is saved, so an interrupted or failed run redraws
 * everything next time.
 */
#include "pictures/verse_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "pictures/verse_picture_renderer.h"
#include "quran/surah_table.h"
#include "storage/atomic_file.h"
#include "storage/data_files.h"

namespace qalamora::data {
namespace {

// Names the text, font and drawing the pictures were made from.
constexpr const char* kStampFile = "/pngs/.pictures-made-from";
// Raise when the drawing changes, so that every picture is made again.
constexpr const char* kDrawingVersion = "drawing 3";

// key, "surah_verse", names the picture file; number is the verse's place within its surah, drawn
// after the text.
struct Verse {
  std::string key;
  int number = 0;
  QString text;
};

struct PictureSource {
  std::vector<Verse> verses;  // book order
  QByteArray font;
  std::string stamp;
};

std::optional<QByteArray> ReadBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// The JSON must be an array of exactly kVerseCount entries, taken in book order. Text that is not
// an array yields an empty array and fails the count.
std::optional<PictureSource> LoadSource(const DataContext& ctx) {
  const std::string textPath = ctx.packages + kHafsTextFile,
                    fontPath = ctx.packages + kHafsFontFile;
  const std::optional<QByteArray> json = ReadBytes(textPath);
  std::optional<QByteArray> font = ReadBytes(fontPath);
  if (!json || !font) {
    // When both files are unreadable, only the text path is named.
    ctx.err << "cannot read " << (json ? fontPath : textPath) << " (run the set-up script)\n";
    return std::nullopt;
  }
  const QJsonArray texts = QJsonDocument::fromJson(*json).array();
  if (texts.size() != kVerseCount) {
    ctx.err << textPath << " holds " << texts.size() << " verses, not " << kVerseCount << "\n";
    return std::nullopt;
  }
  PictureSource source;
  source.font = std::move(*font);
  int i = 0;
  for (int surah = 1; surah <= kSurahCount; ++surah) {
    for (int verse = 1; verse <= SurahVerseCount(surah); ++verse, ++i) {
      source.verses.push_back(
          {std::to_string(surah) + "_" + std::to_string(verse), verse, texts[i].toString()});
    }
  }
  // Any change to the text bytes, the font bytes or kDrawingVersion changes the stamp and so
  // forces a full redraw.
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(*json);
  hash.addData(source.font);
  source.stamp = std::string(kDrawingVersion) + " " + hash.result().toHex().toStdString();
  return source;
}

std::string FsPath(const DataContext& ctx, const std::string& relative) {
  return ToFsPath(ctx.root + relative);
}

std::string PicturePath(const DataContext& ctx, const std::string& key) {
  return FsPath(ctx, std::string(kPictureFolder) + key + ".png");
}

// Fonts need a GUI application; the tool is headless, so it draws offscreen.
class OffscreenGui {
 public:
  OffscreenGui() {
    // An existing application is reused. Otherwise the offscreen platform must be set before the
    // application is built, and argc and argv are static because QGuiApplication keeps referring
    // to them.
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }

 private:
  static inline int argc_ = 1;
  static inline char name_[] = "qalamora-data";
  static inline char* argv_[] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

// Replaced whole, so a picture is whole or absent. Pictures are rebuilt from the
// packages, so they need no flush to disk.
bool SavePicture(const QImage& image, const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setQuality(50);  // middle compression: the smallest files cost three times the time
  // Encoding into memory first means a failed encode leaves any earlier file untouched.
  if (!writer.write(image)) return false;
  return WriteFileAtomic(path,
                         std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                         /*durable=*/false);
}

bool IsPngFile(const std::string& path) {
  static constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
  char head[8] = {};
  std::ifstream in(path, std::ios::binary);
  // A file shorter than eight bytes fails the read and so counts as not PNG.
  return in.read(head, sizeof head) && std::equal(head, head + 8, kSignature);
}

}  // namespace

bool BuildVersePictures(const DataContext& ctx) {
  const auto started = std::chrono::steady_clock::now();
  std::optional<PictureSource> source = LoadSource(ctx);
  if (!source) return false;
  std::error_code error;
  // The error here is not checked; a folder that could not be made shows up as failed saves.
  std::filesystem::create_directories(FsPath(ctx, std::string(kPictureFolder)), error);

  const std::string stampPath = FsPath(ctx, kStampFile);
  std::string oldStamp;
  ReadWholeFile(stampPath, oldStamp);
  const bool sameSource = oldStamp == source->stamp;
  // Until every picture agrees with the new source again, no picture counts as up to date.
  if (!sameSource) std::filesystem::remove(stampPath, error);

  std::vector<const Verse*> todo;
  for (const Verse& verse : source->verses) {
    // With the same source, a picture counts as done as soon as its file exists; only
    // VerifyVersePictures looks at its signature.
    if (!sameSource || !std::filesystem::exists(PicturePath(ctx, verse.key)))
      todo.push_back(&verse);
  }
  if (todo.empty()) {
    ctx.log << "  all " << kVerseCount << " verse pictures are up to date\n";
    return true;
  }

  OffscreenGui gui;
  // The font is registered once for the process and removed only after every worker has finished.
  const int fontId = QFontDatabase::addApplicationFontFromData(source->font);
  const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
  if (families.isEmpty()) {
    ctx.err << "the font " << ctx.packages << kHafsFontFile << " cannot be loaded\n";
    return false;
  }
  const VersePictureRenderer renderer(families.front());

  std::atomic<size_t> next{0};
  std::atomic<int> failed{0};
  // hardware_concurrency may report 0, hence at least one thread.
  const unsigned threadCount = std::max(1u, std::thread::hardware_concurrency());
  {
    // The jthreads join when this block closes, so the font removal and the failed count below see
    // only finished work.
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < threadCount; ++t) {
      workers.emplace_back([&] {
        // Each atomic increment hands out its index to one worker only, so no verse is drawn
        // twice.
        for (size_t i = next++; i < todo.size(); i = next++) {
          const Verse& verse = *todo[i];
          if (!SavePicture(renderer.render(verse.text, verse.number), PicturePath(ctx, verse.key)))
            ++failed;
        }
      });
    }
  }
  QFontDatabase::removeApplicationFont(fontId);

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // With any failure the stamp stays absent, so the next run draws every picture again.
  if (failed > 0) {
    ctx.err << failed << " verse pictures could not be written below "
            << FsPath(ctx, std::string(kPictureFolder)) << "\n";
    return false;
  }
  if (!WriteFileAtomic(stampPath, source->stamp)) {
    ctx.err << "cannot write " << stampPath << "\n";
    return false;
  }
  char timing[64];
  std::snprintf(timing, sizeof timing, "%.1f s on %u threads", seconds, threadCount);
  // The pictures drawn plus those already up to date add up to kVerseCount.
  ctx.log << "  " << todo.size() << " verse pictures drawn, " << (kVerseCount - todo.size())
          << " up to date (" << timing << ")\n";
  return true;
}

// Checks every expected key in book order and reports how many are missing along with the first
// one.
bool VerifyVersePictures(const DataContext& ctx) {
  int missing = 0;
  std::string first;
  for (int surah = 1; surah <= kSurahCount; ++surah) {
    for (int verse = 1; verse <= SurahVerseCount(surah); ++verse) {
      const std::string key = std::to_string(surah) + "_" + std::to_string(verse);
      if (IsPngFile(PicturePath(ctx, key))) continue;
      if (missing++ == 0) first = key;
    }
  }
  if (missing == 0) return true;
  ctx.err << missing << " of " << kVerseCount
          << " verse pictures are missing or not PNG, the first " << kPictureFolder << first
          << ".png\n";
  return false;
}

}  // namespace qalamora::data
