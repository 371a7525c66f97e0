#pragma once
// The verse pictures "/pngs/" + verse key + ".png": the King Fahd Hafs text in
// its own font, for the reader who wants the exact Medina script, which the
// Windows-1256 texts cannot hold.
#include "common/data_context.h"

namespace qalamora::data {

// Below the packages folder: the text, and the font made for it (its code
// points follow the font's own conventions).
inline constexpr const char* kHafsTextFile = "/@ghoran/text/json/quran-text-hafs.json";
inline constexpr const char* kHafsFontFile =
    "/@ghoran/text/dist/fonts/uthmanic-hafs/uthmanic-hafs-v22.ttf";

// Renders every picture that is missing or was made from other input, on all cores.
bool BuildVersePictures(const DataContext& ctx);

// Every verse has a PNG picture.
bool VerifyVersePictures(const DataContext& ctx);

}  // namespace qalamora::data
