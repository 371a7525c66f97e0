#pragma once
// The steps of qalamora-data for the content this project writes itself:
// fixed pages, the start-up picture, help, and the demonstration hadith library.
#include "common/data_context.h"

namespace qalamora::data {

bool BuildFixedPages(const DataContext& ctx);
bool BuildStartupPicture(const DataContext& ctx);
bool BuildHelpPages(const DataContext& ctx);
bool BuildDemoHadithLibrary(const DataContext& ctx);

bool VerifyFixedContent(const DataContext& ctx);
bool VerifyHadithLibrary(const DataContext& ctx);

}  // namespace qalamora::data
