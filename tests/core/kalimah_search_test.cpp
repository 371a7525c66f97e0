/*
 * Checks SearchKalimah over the word list in data/mujam/mujamtext.ini, where each section holds
 * words under ids. A result groups the words found by bare spelling, the letters without their
 * marks. Each word carries an argument formed as id@section. Typed text that is not one Arabic
 * word gets a refused message and title instead of spellings.
 */
#include "wordindex/kalimah_search.h"

#include <gtest/gtest.h>

#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// Windows-1256 letters and marks.
const std::string kKaf = "\xDF", kTa = "\xCA", kBa = "\xC8", kAlif = "\xC7", kLam = "\xE1",
                  kMim = "\xE3", kWaw = "\xE6";
const std::string kFatha = "\xF3", kDamma = "\xF5", kKasra = "\xF6", kSukun = "\xFA",
                  kDammatan = "\xF1";

const std::string kKataba = kKaf + kFatha + kTa + kFatha + kBa + kFatha;
const std::string kKutubun = kKaf + kDamma + kTa + kDamma + kBa + kDammatan;
const std::string kKitabi = kKaf + kKasra + kTa + kFatha + kAlif + kBa + kKasra;
// As the text writes it: no fatha on the ta before the alif.
const std::string kKitabun = kKaf + kKasra + kTa + kAlif + kBa + kDammatan;
const std::string kAlKitaba =
    kAlif + kLam + kSukun + kKaf + kKasra + kTa + kFatha + kAlif + kBa + kFatha;
const std::string kMaktub = kMim + kFatha + kKaf + kSukun + kTa + kDamma + kWaw + kBa;

struct KalimahFolder {
  KalimahFolder() {
    dir.writeIni("\\data\\mujam\\mujamtext.ini",
                 {{"6", {{"a1", kAlKitaba}}},
                  {"27", {{"k1", kKataba}, {"k2", kKutubun}, {"k3", kKitabi}, {"k4", kKitabun}}},
                  {"29", {{"m1", kMaktub}}}});
  }
  // Flattens each spelling into "bare: argument=word ..." so a whole result can be compared as one
  // vector.
  std::vector<std::string> found(const std::string& typed) const {
    std::vector<std::string> shown;
    for (const KalimahSpelling& s : SearchKalimah(folder, typed).spellings) {
      std::string line = s.bare + ":";
      for (const KalimahWord& w : s.words) line += " " + w.argument + "=" + w.word;
      shown.push_back(line);
    }
    return shown;
  }
  TempFolder dir;
  ProgramFolder folder{dir.root()};
};

// Bare typed letters match every vowelling of that spelling. A typed mark must stand on the same
// letter in the word, though a letter the text leaves unmarked accepts it. A spelling equal to the
// typed letters comes first, then spellings that contain them as one run, such as the al- form.
// The words count of 2 for ktb is k1 and k2.
TEST(KalimahSearch, LettersCompareExactlyAndTypedMarksMustStand) {
  KalimahFolder data;
  const std::string ktb = kKaf + kTa + kBa, ktab = kKaf + kTa + kAlif + kBa;
  struct Case {
    const char* name;
    std::string typed;
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {"bare word: every vowelling of the spelling",
       ktb,
       {ktb + ": k1@27=" + kKataba + " k2@27=" + kKutubun}},
      {"a typed fatha leaves the forms with another mark out",
       kKaf + kFatha + kTa + kBa,
       {ktb + ": k1@27=" + kKataba}},
      {"the spelling typed comes first, the longer words after",
       ktab,
       {ktab + ": k3@27=" + kKitabi + " k4@27=" + kKitabun,
        kAlif + kLam + ktab + ": a1@6=" + kAlKitaba}},
      {"a letter the text leaves bare takes the mark typed on it",
       kKaf + kKasra + kTa + kFatha + kAlif + kBa,
       {ktab + ": k3@27=" + kKitabi + " k4@27=" + kKitabun,
        kAlif + kLam + ktab + ": a1@6=" + kAlKitaba}},
      {"but a letter marked otherwise does not", kKaf + kFatha + kTa + kAlif + kBa, {}},
      // The sukun of al-kitaba stands on its lam, not on its kaf.
      {"a mark must stand on its own letter",
       kKaf + kSukun,
       {kMim + kKaf + kTa + kWaw + kBa + ": m1@29=" + kMaktub}},
      {"no word holds it", kBa + kBa, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(data.found(c.typed), c.found);
  }
  EXPECT_EQ(SearchKalimah(data.folder, ktb).words, 2u);
}

// Empty input gets its own message. A space or Latin letters get the one-word message, and marks
// with no letter get the third.
TEST(KalimahSearch, WhatIsNoArabicWordIsRefused) {
  KalimahFolder data;
  const std::pair<std::string, std::string> cases[] = {
      {"", "Please type an Arabic word to search for."},
      {kKaf + " " + kTa,
       "Please type one Arabic word: letters, with or without vowel marks, and no space or other "
       "character."},
      {"kitab",
       "Please type one Arabic word: letters, with or without vowel marks, and no space or other "
       "character."},
      {kFatha + kDamma, "Please type the letters of the word, not its vowel marks alone."},
  };
  for (const auto& [typed, message] : cases) {
    const KalimahResult result = SearchKalimah(data.folder, typed);
    ASSERT_TRUE(result.refused) << message;
    EXPECT_EQ(result.refused->text, message);
    EXPECT_EQ(result.refused->title, "Search Kalimah");
    EXPECT_TRUE(result.spellings.empty());
  }
}

}  // namespace
}  // namespace qalamora
