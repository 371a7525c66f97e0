#pragma once
// "Recompile Data": rebuilds what the program derives from its own texts and
// books (the word index from qur_a and qurc, each book's paging file from its
// text files) and writes a file only where its bytes change, so a folder in
// order is left as it was. The reader's records are never among these files.
#include <functional>
#include <string>
#include <vector>

namespace qalamora {

class ProgramFolder;

// Before each step: the steps done, the steps in all, and what comes next.
using RecompileProgress = std::function<void(int done, int total, const std::string& label)>;

struct RecompileReport {
  std::vector<std::string> rebuilt;    // relative paths of the files written anew
  std::vector<std::string> unchanged;  // relative paths that already held the rebuilt bytes
  std::vector<std::string> problems;   // what could not be rebuilt, and why
  bool ok() const { return problems.empty(); }
  // The lines the reader is shown at the end.
  std::string text() const;
};

RecompileReport RecompileData(const ProgramFolder& folder, const RecompileProgress& progress = {});

}  // namespace qalamora
