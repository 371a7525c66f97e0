#include "pictures/gif_writer.h"

namespace qalamora::data {
namespace {

constexpr int kMaxCodes = 4096;  // 12-bit codes

void PutWord(std::string& out, int value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// Packs codes least significant bit first and cuts the result into the
// sub-blocks of at most 255 bytes that GIF image data is made of.
class CodeStream {
 public:
  void put(int code, int bits) {
    buffer_ |= static_cast<uint32_t>(code) << count_;
    count_ += bits;
    while (count_ >= 8) {
      bytes_.push_back(static_cast<char>(buffer_ & 0xFF));
      buffer_ >>= 8;
      count_ -= 8;
    }
  }
  void finish(std::string& out) {
    if (count_ > 0) bytes_.push_back(static_cast<char>(buffer_ & 0xFF));
    for (size_t i = 0; i < bytes_.size(); i += 255) {
      const size_t n = std::min<size_t>(255, bytes_.size() - i);
      out.push_back(static_cast<char>(n));
      out.append(bytes_, i, n);
    }
    out.push_back('\0');
  }

 private:
  uint32_t buffer_ = 0;
  int count_ = 0;
  std::string bytes_;
};

void Compress(const std::vector<uint8_t>& pixels, int minCodeSize, std::string& out) {
  const int clear = 1 << minCodeSize, end = clear + 1;
  // next[prefix * 256 + byte] = code of prefix followed by byte, 0 when absent.
  std::vector<uint16_t> next(static_cast<size_t>(kMaxCodes) * 256, 0);
  int codeSize = minCodeSize + 1, nextCode = end + 1;
  CodeStream stream;
  stream.put(clear, codeSize);
  if (pixels.empty()) {
    stream.put(end, codeSize);
    stream.finish(out);
    return;
  }
  int prefix = pixels[0];
  for (size_t i = 1; i < pixels.size(); ++i) {
    const uint8_t byte = pixels[i];
    const size_t slot = static_cast<size_t>(prefix) * 256 + byte;
    if (next[slot] != 0) {
      prefix = next[slot];
      continue;
    }
    stream.put(prefix, codeSize);
    if (nextCode < kMaxCodes) {
      next[slot] = static_cast<uint16_t>(nextCode++);
      // The decoder learns each code one step later, so the width grows once
      // the first code that needs it has been assigned, not before.
      if (nextCode > (1 << codeSize) && codeSize < 12) ++codeSize;
    } else {
      stream.put(clear, codeSize);
      std::fill(next.begin(), next.end(), 0);
      codeSize = minCodeSize + 1;
      nextCode = end + 1;
    }
    prefix = byte;
  }
  stream.put(prefix, codeSize);
  stream.put(end, codeSize);
  stream.finish(out);
}

}  // namespace

std::string EncodeGif(const IndexedImage& image) {
  int bits = 1;
  while ((1 << bits) < static_cast<int>(image.palette.size())) ++bits;
  std::string out = "GIF89a";
  PutWord(out, image.width);
  PutWord(out, image.height);
  out.push_back(static_cast<char>(0x80 | ((bits - 1) << 4) | (bits - 1)));  // global colour table
  out.push_back('\0');  // background colour index
  out.push_back('\0');  // square pixels
  for (int i = 0; i < (1 << bits); ++i) {
    const std::array<uint8_t, 3> colour =
        i < static_cast<int>(image.palette.size()) ? image.palette[i] : std::array<uint8_t, 3>{};
    for (uint8_t c : colour) out.push_back(static_cast<char>(c));
  }
  out.push_back(',');  // image descriptor
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, image.width);
  PutWord(out, image.height);
  out.push_back('\0');
  const int minCodeSize = bits < 2 ? 2 : bits;
  out.push_back(static_cast<char>(minCodeSize));
  Compress(image.pixels, minCodeSize, out);
  out.push_back(';');  // trailer
  return out;
}

}  // namespace qalamora::data
