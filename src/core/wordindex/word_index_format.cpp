/*
 * Turns a built word index into the texts of the word list, heading and map files, and the surah
 * names into theirs. Each entry's key is written to all three index files, so a key found in one
 * names its line in the others.
 */
#include "wordindex/word_index_format.h"

#include "storage/data_files.h"
#include "storage/ini_writer.h"

namespace qalamora {

WordIndexFileTexts FormatWordIndex(const WordIndex& index) {
  IniFileWriter list, heading, map;
  map.Section(kMujamMapSection);
  // Every group from 2 to 33 gets its section, even an empty one; entries keep index order within
  // a group, and one with a group outside that range is written nowhere.
  for (int group = kFirstWordGroup; group <= kLastWordGroup; ++group) {
    const std::string section = std::to_string(group);
    list.Section(section);
    heading.Section(section);
    for (const WordEntry& entry : index.entries) {
      if (entry.group != group) continue;
      list.Key(entry.key, entry.listed);
      heading.Key(entry.key, entry.highlight);
      map.Key(entry.key, entry.map);
    }
  }
  return {list.Take(), heading.Take(), map.Take()};
}

std::string FormatSurahNames(const std::vector<std::string>& names) {
  IniFileWriter file;
  file.Section(kMujamSurahSection);
  // Keys start at 1: names[0] is written as "1".
  for (size_t i = 0; i < names.size(); ++i) file.Key(std::to_string(i + 1), names[i]);
  return file.Take();
}

}  // namespace qalamora
