/*
 * Builds the word list page of one letter group from its section in the word file and shows it.
 * BuildWordList collects the section's keys, then for each key sets it on the reader, reads the
 * word and writes a link whose target is key@group. That is the word argument the verse list
 * splits. CreateWordList shows the page and hands the list back, so the caller also gets its count
 * and caption.
 */
#include "wordindex/word_list.h"

#include "quran/page_skeleton.h"
#include "show_temp_page.h"
#include "storage/cinifile.h"
#include "storage/program_folder.h"
#include "text/percent_text.h"
#include "wordindex/word_index_files.h"
#include "wordindex/word_index_page.h"
#include "yield_hook.h"

namespace qalamora {

WordList BuildWordList(const ProgramFolder& folder, std::string_view group,
                       const WordListProgress& progress) {
  cInifile words;
  words.path = folder.Path(kMujamWordFile);
  words.Section = group;
  std::vector<std::string> keys;
  WordList list;
  words.EnumerateCurrentSection(keys, list.count);
  list.html = WordIndexPageHead();
  // About 80 bytes per link, so the page is seldom regrown while the words are appended.
  list.html.reserve(list.html.size() + keys.size() * 80);
  for (int i = 1; i <= list.count; ++i) {
    // Value below takes no key, so the current key is set on the reader before it is read.
    words.Key = keys[static_cast<size_t>(i)];
    // The progress callback is optional; an empty function is not called.
    if (progress) progress(i, list.count, PercentText(i, list.count) + "%, please wait...");
    YieldToUi();
    list.html += "<font size=5><a href=?";
    list.html += words.Key;
    list.html += '@';
    list.html += group;
    list.html += '>';
    list.html += words.Value();
    list.html += "</a></font><BR>";
  }
  list.html += kPageClosing;
  // With 245 words the caption reads "245 Word List".
  list.caption = std::to_string(list.count) + " Word List";
  return list;
}

WordList CreateWordList(const ProgramFolder& folder, std::string_view group,
                        const WordListProgress& progress, HtmlView& view) {
  WordList list = BuildWordList(folder, group, progress);
  ShowTempPage(folder, list.html, kWordListPageFile, view);
  return list;
}

}  // namespace qalamora
