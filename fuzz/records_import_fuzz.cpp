// Any file given to "records import": no crash, no hang; a file that is read
// writes back as the same records, and merged into a folder of its own it
// merges there once only.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "records/records_import.h"
#include "records/records_json.h"
#include "records/records_set.h"
#include "storage/program_folder.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// A fresh folder for every input: the INI store knows a file by its path,
// size and time, and a file rewritten within one second could look unchanged.
class Folder {
 public:
  Folder() {
    static int count = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("qalamora-records-fuzz-" + std::to_string(getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(root_ / "data");
  }
  ~Folder() { std::filesystem::remove_all(root_); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  qalamora::ProgramFolder program() const { return qalamora::ProgramFolder(root_.string()); }

 private:
  std::filesystem::path root_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  const qalamora::RecordsFromJsonResult parsed = qalamora::RecordsFromJson(json);
  Check(parsed.set.has_value() == parsed.error.empty());
  if (!parsed.set) return 0;

  const Folder folder;
  const qalamora::ProgramFolder program = folder.program();
  const qalamora::RecordsFromJsonResult again =
      qalamora::RecordsFromJson(qalamora::RecordsToJson(program, *parsed.set));
  Check(again.set && *again.set == *parsed.set);

  const qalamora::ImportReport first = qalamora::MergeRecords(program, *parsed.set);
  Check(first.ok == first.error.empty());
  if (!first.ok) return 0;
  const qalamora::ImportReport second = qalamora::MergeRecords(program, *parsed.set);
  Check(second.ok);
  for (const qalamora::ImportCount& count : second.counts) Check(count.added == 0);
  return 0;
}
