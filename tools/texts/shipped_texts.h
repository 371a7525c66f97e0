#pragma once
// The verse texts and translations the default program folder ships, where
// each comes from and how it is written.
#include <string_view>
#include <vector>

#include "pages/page_text.h"

namespace qalamora::data {

struct ShippedText {
  std::string_view name{};      // text file name and catalogue section
  std::string_view source{};    // extracted TSV, relative to the extraction folder, without ".tsv"
  std::string_view package{};   // npm package it comes from
  std::string_view listname{};  // UTF-8; must fit Windows-1256
  std::string_view regname{};   // UTF-8; must fit Windows-1256 (ASCII for utf-8 texts)
  std::string_view lang{}, dir{};
  bool tanzil = false;      // a Tanzil Arabic text: cleaned, exact Windows-1256
  PageTextOptions options;  // how a translation is written
  bool inuse = false;       // chosen in a new folder
  std::string_view translator{};
  std::string_view language{};
  std::string_view note{};  // may be empty
};

// In catalogue order, after the picture pseudo-text.
const std::vector<ShippedText>& ShippedTexts();

// The terms Tanzil asks to be reproduced with its text.
extern const std::string_view kTanzilNotice;

}  // namespace qalamora::data
