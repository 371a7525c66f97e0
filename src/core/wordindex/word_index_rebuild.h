#pragma once
// The word index rebuilt from the program folder's own texts: the vowelled
// text qur_a and the bare text qurc, both whole.
#include <string>

#include "wordindex/word_index_format.h"

namespace qalamora {

class ProgramFolder;

struct WordIndexRebuild {
  WordIndexFileTexts files;
  size_t words = 0;
  std::string error;  // why the index cannot be rebuilt (a verse missing, the texts disagree)
  bool ok() const { return error.empty(); }
};

WordIndexRebuild RebuildWordIndex(const ProgramFolder& folder);

}  // namespace qalamora
