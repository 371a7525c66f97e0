#pragma once
// A book's paging file (printed number to entry) rebuilt from its text files,
// as CreateLoc does for book 1, for any book: one key per hadith entry, the
// later of two entries with one printed number winning. Whole numbers come in
// ascending order, as the importer writes them; any other printed number
// follows in text order.
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;

// The whole bytes of the book's paging.ini.
std::string RebuiltPagingFile(const ProgramFolder& folder, std::string_view book);

}  // namespace qalamora
