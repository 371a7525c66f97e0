/*
 * Draws the start-up picture on a fixed 440x110 canvas that records, for each pixel, an ink and a
 * coverage from 0 to 3. Later drawing replaces earlier drawing, and cut() resets coverage so the
 * background shows again, so the order of calls in DrawStartupPicture decides what stays visible.
 * finish() turns the canvas into an IndexedImage for EncodeGif, whose palette holds 32 gradient
 * bands of 7 shades each.
 */
#include "pictures/startup_picture.h"

#include <cmath>
#include <cstring>

namespace qalamora::data {
namespace {

constexpr int kWidth = 440, kHeight = 110;
constexpr int kBands = 32;     // steps of the background gradient
constexpr int kCoverages = 3;  // edge shades of an ink over the background
constexpr int kInks = 2;
// Background plus three coverages for each of two inks gives 7 shades; times 32 bands that is 224
// palette entries, within the 256 a GIF allows.
constexpr int kShades = 1 + kInks * kCoverages;

using Rgb = std::array<uint8_t, 3>;
constexpr Rgb kTop{14, 77, 74}, kBottom{6, 40, 38};
constexpr Rgb kInkColours[kInks] = {{212, 175, 55}, {191, 227, 223}};  // gold, pale teal

// Rounded linear blend: t of 0 gives a, t of 1 gives b, and halfway from 14 to 6 gives 10.
Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  Rgb out;
  for (int i = 0; i < 3; ++i) out[i] = static_cast<uint8_t>(std::lround(a[i] + (b[i] - a[i]) * t));
  return out;
}

// 5x7 capitals for the words on the picture.
const char* Glyph(char c) {
  // Each glyph is 35 characters, seven rows of five, where '#' is filled. Any character not
  // listed, lowercase included, gets nullptr and is drawn as a gap.
  switch (c) {
    case 'A':
      return " ### "
             "#   #"
             "#   #"
             "#####"
             "#   #"
             "#   #"
             "#   #";
    case 'D':
      return "#### "
             "#   #"
             "#   #"
             "#   #"
             "#   #"
             "#   #"
             "#### ";
    case 'E':
      return "#####"
             "#    "
             "#    "
             "#### "
             "#    "
             "#    "
             "#####";
    case 'H':
      return "#   #"
             "#   #"
             "#   #"
             "#####"
             "#   #"
             "#   #"
             "#   #";
    case 'I':
      return " ### "
             "  #  "
             "  #  "
             "  #  "
             "  #  "
             "  #  "
             " ### ";
    case 'L':
      return "#    "
             "#    "
             "#    "
             "#    "
             "#    "
             "#    "
             "#####";
    case 'M':
      return "#   #"
             "## ##"
             "# # #"
             "#   #"
             "#   #"
             "#   #"
             "#   #";
    case 'N':
      return "#   #"
             "##  #"
             "# # #"
             "#  ##"
             "#   #"
             "#   #"
             "#   #";
    case 'O':
      return " ### "
             "#   #"
             "#   #"
             "#   #"
             "#   #"
             "#   #"
             " ### ";
    case 'Q':
      return " ### "
             "#   #"
             "#   #"
             "#   #"
             "# # #"
             "#  # "
             " ## #";
    case 'R':
      return "#### "
             "#   #"
             "#   #"
             "#### "
             "# #  "
             "#  # "
             "#   #";
    case 'T':
      return "#####"
             "  #  "
             "  #  "
             "  #  "
             "  #  "
             "  #  "
             "  #  ";
    case 'U':
      return "#   #"
             "#   #"
             "#   #"
             "#   #"
             "#   #"
             "#   #"
             " ### ";
    default:
      return nullptr;  // a space
  }
}

class Canvas {
 public:
  // All coverage starts at 0, which finish() reads as plain background.
  Canvas() : ink_(kWidth * kHeight, 0), coverage_(kWidth * kHeight, 0) {}

  void paint(int x, int y, int ink, int coverage) {
    // Pixels off the canvas and zero coverage are dropped, so shapes may run past the edges. A
    // paint replaces the pixel and does not blend with it.
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || coverage <= 0) return;
    ink_[y * kWidth + x] = static_cast<uint8_t>(ink);
    coverage_[y * kWidth + x] = static_cast<uint8_t>(coverage);
  }

  void rectangle(int x, int y, int w, int h, int ink) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) paint(i, j, ink, kCoverages);
  }

  void text(const char* words, int x, int y, int scale, int ink) {
    // Each character advances six cells, five columns plus a gap. At scale 5, "QALAMORA" from
    // x=125 ends at 125 + 7·30 + 25 = 360.
    for (; *words; ++words, x += 6 * scale) {
      const char* glyph = Glyph(*words);
      if (!glyph) continue;
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (glyph[row * 5 + col] == '#')
            rectangle(x + col * scale, y + row * scale, scale, scale, ink);
    }
  }

  // Shapes given by an inside test, smoothed at the edges by 4x4 samples.
  template <typename Inside>
  void shape(int ink, Inside inside) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx)
            hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) ? 1 : 0;
        // Maps 16 samples to 0..3 with rounding: 1 or 2 hits give 0 and leave the pixel untouched,
        // 3 hits give 1, 8 give 2 and 16 give 3.
        if (hits > 0) paint(x, y, ink, (hits * kCoverages + 8) / 16);
      }
    }
  }

  // A hole shows the background again.
  template <typename Inside>
  void cut(Inside inside) {
    // Only the pixel centre is tested, so a hole has a hard edge, unlike shape().
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (inside(x + 0.5, y + 0.5)) coverage_[y * kWidth + x] = 0;
  }

  IndexedImage finish() const {
    IndexedImage image;
    image.width = kWidth;
    image.height = kHeight;
    // Within each band, index 0 is the background, 1 to 3 are gold at rising coverage, and 4 to 6
    // are pale teal.
    for (int band = 0; band < kBands; ++band) {
      const Rgb ground = Mix(kTop, kBottom, band / double(kBands - 1));
      image.palette.push_back(ground);
      for (const Rgb& ink : kInkColours)
        for (int c = 1; c <= kCoverages; ++c)
          image.palette.push_back(Mix(ground, ink, c / double(kCoverages)));
    }
    image.pixels.resize(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
      // Rows map to bands evenly: y=0 gives band 0 and y=109 gives 109·32/110 = 31.
      const int band = y * kBands / kHeight;
      for (int x = 0; x < kWidth; ++x) {
        const int i = y * kWidth + x;
        // For example, pale ink (1) at coverage 2 in band 4 is shade 1+3+1 = 5 and index 4·7+5 =
        // 33.
        const int shade = coverage_[i] == 0 ? 0 : 1 + ink_[i] * kCoverages + (coverage_[i] - 1);
        image.pixels[i] = static_cast<uint8_t>(band * kShades + shade);
      }
    }
    return image;
  }

 private:
  std::vector<uint8_t> ink_, coverage_;
};

}  // namespace

IndexedImage DrawStartupPicture() {
  Canvas canvas;
  const int gold = 0, pale = 1;
  // A thin frame.
  canvas.rectangle(5, 5, kWidth - 10, 2, gold);
  canvas.rectangle(5, kHeight - 7, kWidth - 10, 2, gold);
  canvas.rectangle(5, 5, 2, kHeight - 10, gold);
  canvas.rectangle(kWidth - 7, 5, 2, kHeight - 10, gold);
  // An eight-pointed star: a square and the same square turned by 45 degrees.
  const double cx = 62, cy = 55, half = 29;
  canvas.shape(gold, [&](double x, double y) {
    const double dx = std::abs(x - cx), dy = std::abs(y - cy);
    // The union of the axis square, half-width 29, and a diamond reaching 29·√2 ≈ 41 along the
    // axes, which is the same square turned. The points span y 14 to 96, inside the frame.
    return (dx <= half && dy <= half) || dx + dy <= half * std::sqrt(2.0);
  });
  // The hole of radius 17 and then the pale disc of radius 8 leave a background ring between them.
  // Swapping the two calls would erase the disc.
  canvas.cut([&](double x, double y) { return std::hypot(x - cx, y - cy) <= 17; });
  canvas.shape(pale, [&](double x, double y) { return std::hypot(x - cx, y - cy) <= 8; });
  canvas.text("QALAMORA", 125, 20, 5, gold);
  // At scale 2 the 23 characters end at 125 + 22·12 + 10 = 399, short of the right frame.
  canvas.text("QURAN AND HADITH READER", 125, 74, 2, pale);
  return canvas.finish();
}

}  // namespace qalamora::data
