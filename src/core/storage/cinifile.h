#pragma once
// The program's INI access object: set path, Section, Key (and Default), then
// read or assign Value. Backed by the shared IniStore.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qalamora {

// A window's placement in the window system's own units.
struct FormPlacement {
  int left = 0, top = 0, width = 0, height = 0;
  bool minimised = false, maximised = false;
};

struct ScreenSize {
  int width = 0, height = 0;
};

class cInifile {
 public:
  // Longest text a read hands back, as the reader's fixed buffer allowed.
  static constexpr size_t kBufferSize = 100000;

  std::string path, Section, Key, Default;

  std::string Value() const;
  void Value(std::string_view value);
  void DeleteKey();
  void DeleteSection();

  // Names each followed by one NUL character.
  std::string INISection() const;
  std::string Sections() const;
  // Lists numbered from 1: element 0 is unused and empty.
  void EnumerateCurrentSection(std::vector<std::string>& names, int& count) const;
  void EnumerateAllSections(std::vector<std::string>& names, int& count) const;

  void SaveFormPosition(const FormPlacement& window);
  // Updates `window` in place from the section, keeping it on `screen`.
  // `pixel` is the size of one screen pixel in placement units.
  void LoadFormPosition(FormPlacement& window, ScreenSize screen, int minWidth = 0,
                        int minHeight = 0, int pixel = 1);

  int32_t LastReturnCode() const { return lastReturnCode_; }
  bool Success() const { return lastReturnCode_ != 0; }

 private:
  int32_t lastReturnCode_ = 0;
};

}  // namespace qalamora
