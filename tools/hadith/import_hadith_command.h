#pragma once
// "qalamora-data import-hadith ROOT FILE.csv": the library's importer from a terminal.
#include <string>

#include "common/data_context.h"

namespace qalamora::data {

// The exit status: 0 when every book was imported, 1 when nothing was.
int ImportHadithCommand(const DataContext& ctx, const std::string& csvPath);

}  // namespace qalamora::data
