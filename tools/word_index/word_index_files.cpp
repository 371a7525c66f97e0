/*
 * Turns a built word index and the surah names into the full text of the reader's INI files, with
 * CRLF ending each line. FormatWordIndex makes one pass over all entries per group, so entries
 * keep the index's order within a group. Each entry lands in its group's section of the list and
 * heading texts and in the single map section.
 */
#include "word_index/word_index_files.h"

namespace qalamora::data {
namespace {

void AppendLine(std::string& file, const std::string& line) { file += line + "\r\n"; }

}  // namespace

WordIndexFileTexts FormatWordIndex(const WordIndex& index) {
  WordIndexFileTexts files;
  AppendLine(files.wordMap, std::string("[") + kWordMapSection + "]");
  for (int group = kFirstWordGroup; group <= kLastWordGroup; ++group) {
    const std::string header = "[" + std::to_string(group) + "]";
    AppendLine(files.wordList, header);
    AppendLine(files.wordHeading, header);
    for (const WordEntry& entry : index.entries) {
      if (entry.group != group) continue;
      AppendLine(files.wordList, entry.key + "=" + entry.listed);
      AppendLine(files.wordHeading, entry.key + "=" + entry.highlight);
      AppendLine(files.wordMap, entry.key + "=" + entry.map);
    }
  }
  return files;
}

std::string FormatSurahNames(const std::vector<std::string>& names) {
  std::string file;
  AppendLine(file, std::string("[") + kSurahNameSection + "]");
  // Keys count from 1, so names[0] is written as 1=name.
  for (size_t i = 0; i < names.size(); ++i)
    AppendLine(file, std::to_string(i + 1) + "=" + names[i]);
  return file;
}

}  // namespace qalamora::data
