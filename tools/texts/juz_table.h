#pragma once
// The juz table "/data/juz.ini", section "juz": keys "1", "2", ... in reading
// order, one per stretch of a surah that lies in one juz, valued
// first verse "-" last verse ":" surah "@" juz (1-141:2@1).
#include <string>
#include <vector>

namespace qalamora::data {

struct VersePosition {
  int surah = 0, verse = 0;
};

// The stretch values from the first verse of each of the 30 juz. Empty (with
// a message) when the starts are not 30 verses in reading order from 1:1.
std::vector<std::string> JuzStretches(const std::vector<VersePosition>& juzStarts,
                                      std::string& error);

// What is wrong with a table given as the values of keys "1".."N" in order: a
// value that does not parse, a stretch out of reading order, verses in no
// stretch or in more than one. Empty when the table is sound.
std::vector<std::string> CheckJuzTable(const std::vector<std::string>& values);

std::string ComposeJuzFile(const std::vector<std::string>& values);

}  // namespace qalamora::data
