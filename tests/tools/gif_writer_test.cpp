// The GIF writer, read back by Qt's GIF reader.
#include "pictures/gif_writer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <random>

#include "pictures/startup_picture.h"

namespace qalamora::data {
namespace {

// Encodes the image, decodes it with Qt and checks the size. It then counts pixels whose decoded
// red, green or blue differs from their palette colour; alpha is not compared.
void ExpectDecodesTo(const IndexedImage& image, const char* name) {
  const std::string gif = EncodeGif(image);
  const QImage decoded =
      QImage::fromData(QByteArray(gif.data(), static_cast<qsizetype>(gif.size())), "GIF");
  ASSERT_FALSE(decoded.isNull()) << name;
  ASSERT_EQ(decoded.width(), image.width) << name;
  ASSERT_EQ(decoded.height(), image.height) << name;
  int wrong = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const auto& colour = image.palette[image.pixels[y * image.width + x]];
      const QRgb got = decoded.pixel(x, y);
      if (qRed(got) != colour[0] || qGreen(got) != colour[1] || qBlue(got) != colour[2]) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << name;
}

// Palette entry i is (i, 255-i, i*7) cast to bytes, so i*7 wraps: i=40 gives 280, stored as 24.
// The fixed seed keeps every run's pixels the same.
IndexedImage Noise(int width, int height, int colours, unsigned seed) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  for (int i = 0; i < colours; ++i)
    image.palette.push_back(
        {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7)});
  std::mt19937 random(seed);
  for (int i = 0; i < width * height; ++i)
    image.pixels.push_back(static_cast<uint8_t>(random() % colours));
  return image;
}

TEST(GifWriter, QtReadsBackEveryPixel) {
  // Noise fills the 4096-code table many times over, forcing clear codes;
  // two colours use the smallest code size; a flat image gives long runs.
  ExpectDecodesTo(Noise(300, 200, 256, 1), "256-colour noise");
  ExpectDecodesTo(Noise(97, 31, 2, 2), "two colours");
  // GIF colour tables come in power-of-two sizes, so five colours need a padded eight-entry table.
  ExpectDecodesTo(Noise(64, 64, 5, 3), "five colours (padded table)");
  IndexedImage flat = Noise(500, 40, 3, 4);
  // Setting every pixel to index 1 gives the long single-colour runs.
  std::fill(flat.pixels.begin(), flat.pixels.end(), 1);
  ExpectDecodesTo(flat, "one colour throughout");
  ExpectDecodesTo(DrawStartupPicture(), "start-up picture");
}

}  // namespace
}  // namespace qalamora::data
