#pragma once
// The word index files below "\data\mujam\", built from the texts qur_a and
// qurc of the program folder, so the texts step must run first.
#include "common/data_context.h"

namespace qalamora::data {

bool BuildWordIndexFiles(const DataContext& ctx);

// Keys unique over all groups, each with its heading and verse map, and every
// word of qurc found in the index (listed for its verse, or over the limit).
bool VerifyWordIndexFiles(const DataContext& ctx);

}  // namespace qalamora::data
