#pragma once
// The portable records file: UTF-8 JSON with every record of a RecordsSet,
// each carrying the verse or hadith reference it belongs to.
#include <optional>
#include <string>
#include <string_view>

#include "records/records_set.h"

namespace qalamora {

class ProgramFolder;

inline constexpr std::string_view kRecordsFormat = "qalamora-records";

// References of hadith items are read from `folder`'s hadith library.
std::string RecordsToJson(const ProgramFolder& folder, const RecordsSet& set);

struct RecordsFromJsonResult {
  std::optional<RecordsSet> set;
  std::string error;  // names the place: "line 4, column 9: ..." or "tags[2].item: ..."
};
// Checks everything before handing anything back: a set is given only when
// every record can be written as the files hold it.
RecordsFromJsonResult RecordsFromJson(std::string_view json);

}  // namespace qalamora
