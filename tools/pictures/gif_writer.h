#pragma once
// A minimal GIF89a writer: one image, one global colour table, LZW-coded.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qalamora::data {

struct IndexedImage {
  int width = 0, height = 0;
  std::vector<std::array<uint8_t, 3>> palette;  // 1 to 256 colours
  std::vector<uint8_t> pixels;                  // width * height palette indexes, row by row
};

std::string EncodeGif(const IndexedImage& image);

}  // namespace qalamora::data
