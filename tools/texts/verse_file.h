#pragma once
// Verse text files: one section per surah, key = verse key (2_255), one entry
// per verse. Verses are held in reading order, indexed by their ordinal.
#include <string>
#include <vector>

namespace qalamora::data {

// 0 for 1_1 up to 6235 for 114_6; -1 when the surah or verse does not exist.
int VerseOrdinal(int surah, int verse);

// The INI bytes of a text file with CRLF line endings. Empty entries are left
// out, and so is a surah without entries.
std::string ComposeTextFile(const std::vector<std::string>& entries);

// Reads the "surah TAB verse TAB text" lines the extraction script writes
// (with \\, \t, \n and \r standing for those characters in a text).
// Every verse must be there exactly once; otherwise false with a message.
bool ReadVerseTsv(const std::string& fsPath, std::vector<std::string>& verses, std::string& error);

}  // namespace qalamora::data
