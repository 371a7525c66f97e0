#pragma once
// Floats: a verse made link master under a topic. "/data/float.ini" holds one
// section per float, named "1", "2", ..., with `topic`, `verse`, `date`, `desc`.
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"
#include "storage/data_files.h"

namespace qalamora {

class ProgramFolder;

// Every float as stored, in file order: what the export writes.
struct StoredFloat {
  std::string section, topic, verse, date, desc;
};
std::vector<StoredFloat> AllFloats(const ProgramFolder& folder);

// The question of the float command; `caption` is the verse panel's caption.
Notice FloatQuestion(std::string_view caption);

struct FloatResult {
  bool saved = false;
  Notice notice;
};
// Records a float of `verseKey` under the next free section name, unless the
// verse is already floated under the same topic. An empty or blank topic, and
// a topic or description the file cannot hold (a line break), are refused
// before anything is written.
FloatResult FloatSave(const ProgramFolder& folder, std::string_view verseKey,
                      std::string_view caption, std::string_view topic, std::string_view desc,
                      std::string_view date);

// Removes the float of section `section`, if it still floats `verseKey`: a
// list shown before a hand edit renamed the sections never removes another.
bool DeleteFloat(const ProgramFolder& folder, std::string_view section, std::string_view verseKey);

}  // namespace qalamora
