#pragma once
// Where the printed pages, juz and hizb quarters start, and the verses of
// prostration, as verse ordinals (quran/verse_ordinal.h).
#include <optional>
#include <string>
#include <vector>

namespace qalamora {

class ProgramFolder;

struct MushafLayout {
  std::vector<int> pageStarts;     // first verse of pages 1..604
  std::vector<int> juzStarts;      // first verse of juz 1..30
  std::vector<int> quarterStarts;  // first verse of hizb quarters 1..240
  std::vector<int> sajdahVerses;   // in reading order

  // The page (1..604) that holds a verse; 0 when there is no such verse.
  int PageOf(int ordinal) const;
  // The verses of a page, first and one past the last; {0, 0} outside 1..604.
  int FirstOf(int page) const;
  int EndOf(int page) const;
  int JuzOf(int ordinal) const;
  // The juz a page is headed with: the one its last verse is in, so a page on
  // which a juz begins is headed with the new juz, as print does.
  int JuzOfPage(int page) const;
  // The quarter (1..240) that starts at this verse, else 0.
  int QuarterStartingAt(int ordinal) const;
  // The quarter (1..240) that holds a verse; 0 when there is no such verse.
  int QuarterOf(int ordinal) const;
  bool IsSajdah(int ordinal) const;
};

// What is wrong with a layout: counts, order, a first page or juz that does
// not start at 1:1. Empty when it is sound; then every verse is on exactly one
// page, in reading order.
std::vector<std::string> CheckMushafLayout(const MushafLayout& layout);

// The layout file's sections "page", "juz", "quarter" and "sajdah" (CRLF).
std::string ComposeMushafLayoutSections(const MushafLayout& layout);

// Nullopt when the file is missing or its layout is not sound.
std::optional<MushafLayout> LoadMushafLayout(const ProgramFolder& folder);

}  // namespace qalamora
