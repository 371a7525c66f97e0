#pragma once
// What is known of one verse or hadith, for its "Properties" window: the
// item's own facts and the reader's records on it, as plain rows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quran/verse_counts.h"

namespace qalamora {

class ProgramFolder;
struct MushafLayout;

// One row: a label and its value, then the row's items (tags, notes, ...),
// each shown on its own line below it. All plain text.
struct PropertyRow {
  std::string label, value;
  std::vector<std::string> items;
  bool operator==(const PropertyRow&) const = default;
};

struct ItemProperties {
  std::string caption;  // the window's caption after "Properties - "
  std::vector<PropertyRow> rows;
  std::string note;  // how the figures were made; empty for none
};

// A verse's own facts. Zero, or nullopt, is not known: no juz row holds the
// verse, no Mushaf data, no Arabic text.
struct VerseFacts {
  int surah = 0, verse = 0;
  std::string surahName;  // "al-Baqarah"
  bool madani = false;
  int juz = 0;
  int page = 0, quarter = 0;  // of the Madani Mushaf; quarter 1..240
  bool sajdah = false;
  std::optional<WordsAndLetters> counts;
  bool operator==(const VerseFacts&) const = default;
};
// `layout` may be null: the Mushaf data is not installed.
VerseFacts GetVerseFacts(const ProgramFolder& folder, std::string_view verseKey,
                         const MushafLayout* layout);

// The reader's records on an item (a verse key, or "*" and a hadith key).
struct ItemRecords {
  std::vector<std::string> tags, notes, groups, floats, links;
  bool read = false;
  std::optional<std::string> correctedOn;  // a hadith the reader corrected: the date
  bool operator==(const ItemRecords&) const = default;
};
ItemRecords GetItemRecords(const ProgramFolder& folder, std::string_view item);

std::vector<PropertyRow> VersePropertyRows(const VerseFacts& facts, const ItemRecords& records);

// The window's content for a verse key, with the Mushaf data the folder holds.
ItemProperties VerseProperties(const ProgramFolder& folder, std::string_view verseKey);
// The window's content for a hadith key: book, kitab, bab, printed number and records.
ItemProperties HadithProperties(const ProgramFolder& folder, std::string_view hadithKey);

}  // namespace qalamora
