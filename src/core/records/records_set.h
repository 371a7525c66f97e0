#pragma once
// Every record the reader keeps, as the files hold them (Windows-1256 bytes):
// the unit that export writes and import merges.
#include <string>
#include <string_view>
#include <vector>

#include "hadith/hadith_corrections.h"
#include "quran/verse_links.h"

namespace qalamora {

class ProgramFolder;

struct RecordsSet {
  struct Tag {
    std::string item, key, value;  // value: caption "@" date
    bool operator==(const Tag&) const = default;
  };
  struct Float {
    std::string section, topic, verse, date, desc;
    bool operator==(const Float&) const = default;
  };
  struct Group {
    std::string section, name;
    std::vector<std::string> verses;
    bool operator==(const Group&) const = default;
  };
  struct Note {
    std::string item, key, text;
    bool operator==(const Note&) const = default;
  };
  struct Lookup {
    std::string name, text;
    bool operator==(const Lookup&) const = default;
  };
  struct SearchResult {
    std::string key, record;
    bool operator==(const SearchResult&) const = default;
  };
  std::vector<Tag> tags;
  std::string systemMark;  // empty when none is set
  std::vector<Float> floats;
  std::vector<Group> groups;
  std::vector<Note> notes;
  std::vector<Lookup> lookups;
  std::vector<SearchResult> searchResults;
  std::vector<VerseLink> links;
  std::vector<HadithCorrection> corrections;

  bool operator==(const RecordsSet&) const = default;
};

RecordsSet ReadRecords(const ProgramFolder& folder);

}  // namespace qalamora
