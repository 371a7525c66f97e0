#pragma once
// The word list of one letter group ("muj1.htm").
#include <functional>
#include <string>
#include <string_view>

namespace qalamora {

class HtmlView;
class ProgramFolder;

// Progress of the listing: bar value and maximum, and the label to show.
using WordListProgress = std::function<void(int value, int maximum, const std::string& label)>;

struct WordList {
  std::string html;
  int count = 0;
  std::string caption;  // Frame5: count + " Word List"
};

// Every word of section `group` of the word file, in file order, each a link
// carrying its word argument. Reports progress and lets window events run once
// per word.
WordList BuildWordList(const ProgramFolder& folder, std::string_view group,
                       const WordListProgress& progress);

// CreateWordList: builds the list and shows it as "muj1.htm" in `view`.
WordList CreateWordList(const ProgramFolder& folder, std::string_view group,
                        const WordListProgress& progress, HtmlView& view);

}  // namespace qalamora
