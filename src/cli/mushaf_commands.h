#pragma once
// "mushaf N", "mushaf locate REF" and "page mushaf N": the verse keys of a
// printed page in reading order, the page of a verse, and a page's HTML.
#include <ostream>
#include <string>

namespace qalamora {
class ProgramFolder;
}

namespace qalamora::cli {

int PrintMushafPageVerses(const ProgramFolder& folder, const std::string& page, std::ostream& out,
                          std::ostream& err);
int PrintMushafLocate(const ProgramFolder& folder, const std::string& reference, std::ostream& out,
                      std::ostream& err);
int PrintMushafPageHtml(const ProgramFolder& folder, const std::string& page, std::ostream& out,
                        std::ostream& err);

}  // namespace qalamora::cli
