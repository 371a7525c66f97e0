// Any text run as a lookup, by the lookup box and by the batch runner: no
// crash, no hang, and a tree whose keys are unique, whose children follow their
// root and name only verses and hadith that exist.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>

#include "lookup/lookup_run.h"
#include "quran/surah_table.h"
#include "storage/program_folder.h"
#include "text/number_rules.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Book 1 with printed numbers up to 20; book 2 listed without a title.
const qalamora::ProgramFolder& Library() {
  static const qalamora::ProgramFolder folder = [] {
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("qalamora-lookup-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "data" / "hadith");
    std::ofstream(root / "data" / "hadith" / "e-books.ini")
        << "[1]\r\ninuse=1\r\nkitab=Book\r\ncomul=20\r\n[2]\r\ncomul=5\r\n";
    return qalamora::ProgramFolder(root.string());
  }();
  return folder;
}

int Number(const std::string& text) {
  const int n = qalamora::WholeNumber(text).value_or(-1);
  Check(n >= 1 && std::to_string(n) == text);
  return n;
}

void CheckTree(const qalamora::LookupResult& result) {
  std::unordered_set<std::string> seen;
  for (const qalamora::TreeNodeData& node : result.nodes) {
    Check(seen.insert(node.key).second);
    Check(node.bold == node.parent.empty());
    if (node.parent.empty()) continue;
    Check(seen.contains(node.parent));
    const size_t bar = node.key.find('_');
    Check(bar != std::string::npos);
    if (node.key.front() == '*') {
      Check(node.key.substr(1, bar - 1) == "1" && node.parent == "*root_1");
      Check(Number(node.key.substr(bar + 1)) <= 20);
    } else {
      const int surah = Number(node.key.substr(0, bar));
      Check(node.parent == "root_" + std::to_string(surah));
      Check(Number(node.key.substr(bar + 1)) <= qalamora::SurahVerseCount(surah));
    }
  }
  Check(!result.reportNeeded || !result.log.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string query(reinterpret_cast<const char*>(data), size);
  CheckTree(qalamora::ExecuteLookup(Library(), query));
  const qalamora::LookupResult batch = qalamora::performLOOKUP(Library(), query);
  CheckTree(batch);
  Check(batch.log.empty());
  return 0;
}
