#pragma once
// The Makkiyah and Madaniyyah filters: every surah of one revelation type,
// each with all its verses, through the batch runner.
#include <string>
#include <string_view>

#include "lookup/lookup_run.h"
#include "notice.h"

namespace qalamora {

class ProgramFolder;

struct SurahTypeFilter {
  std::string query;    // "1-<verses>:<surah>" per surah, joined by ";"
  LookupResult result;  // performLOOKUP of the query
  Notice notice;        // shown after the window switches to the lookup page
};

// CreateLookupMadMak: `type` "1" lists the Makiyyah surahs, any other text the
// surahs of that table type, named Madaniyyah. A type no surah has gives an
// empty query and tree. The window then disables the extract button.
SurahTypeFilter CreateLookupMadMak(const ProgramFolder& folder, std::string_view type);

}  // namespace qalamora
