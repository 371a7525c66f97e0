#include "wordindex/verse_list.h"

#include <vector>

#include "quran/page_skeleton.h"
#include "quran/quran_session.h"
#include "quran/verse_entry.h"
#include "show_temp_page.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/string_edit.h"
#include "wordindex/verse_snippet.h"
#include "wordindex/word_index_files.h"
#include "wordindex/word_index_page.h"

namespace qalamora {
namespace {

// Every piece of the map value but the last: each reference ends with ",", so
// the last piece is what follows the final comma.
std::vector<std::string> MappedReferences(std::string_view value) {
  std::vector<std::string> pieces = Split(value, ",");
  pieces.pop_back();
  // An empty piece (",," in a hand-edited map) names no verse.
  std::erase(pieces, "");
  return pieces;
}

// The verse in "qurc"; empty when the text lacks it, so the line keeps only
// its surah and numbers rather than a cut of the read error's markup.
std::string SnippetText(const ProgramFolder& folder, std::string_view reference) {
  const std::string verse = GetBefore(reference, ":");
  const std::string surah = GetAfter(reference, ":");
  std::string text = ReadFile(folder, surah + "_" + verse, "qurc", surah);
  if (text == kEntryReadError) text.clear();
  return text;
}

}  // namespace

WordArgument SplitWordArgument(std::string_view argument) {
  const size_t at = argument.find('@');
  if (at == std::string_view::npos) return {std::string(argument), ""};
  const std::string_view rest = argument.substr(at + 1);
  return {std::string(argument.substr(0, at)), std::string(rest.substr(0, rest.find('@')))};
}

std::string GetMujamSurahName(const ProgramFolder& folder, std::string_view surah) {
  return ReadIniValue(folder, kMujamSurahFile, kMujamSurahSection, surah);
}

VerseList BuildVerseList(const ProgramFolder& folder, std::string_view wordArgument) {
  const WordArgument argument = SplitWordArgument(wordArgument);
  VerseList list;
  list.word = ReadIniValue(folder, kMujamHeadingFile, argument.group, argument.key);
  list.html = WordIndexPageHead() + "<h3>" + list.word + "</h3><hr><br>";
  const std::vector<std::string> references =
      MappedReferences(ReadIniValue(folder, kMujamMapFile, kMujamMapSection, argument.key));
  if (references.empty()) list.html += kWordExcludedText;
  for (const std::string& reference : references) {
    const std::string verse = GetBefore(reference, ":");
    const std::string surah = GetAfter(reference, ":");
    const std::string line = PoTongs(SnippetText(folder, reference), list.word) +
                             " - <font color='green'>" + GetMujamSurahName(folder, surah) +
                             " </font> (" + surah + ") : " + verse;
    list.html += "<font size=4><a href=?" + reference + ">" + HighlightWord(line, list.word) +
                 "</a></font><BR><br>";
  }
  list.html += kPageClosing;
  return list;
}

void CreateVerseList(const ProgramFolder& folder, QuranSession& session,
                     std::string_view wordArgument, HtmlView& view) {
  VerseList list = BuildVerseList(folder, wordArgument);
  session.currentWord = std::move(list.word);
  ShowTempPage(folder, list.html, kVerseListPageFile, view);
}

}  // namespace qalamora
