#pragma once
// Consistency of a hadith library: the book list, the configuration and every
// book's kitab file, loc.ini, paging.ini and text files must agree.
#include <string>
#include <vector>

namespace qalamora::data {

// One line per problem; empty when the library is sound.
std::vector<std::string> CheckHadithLibrary(const std::string& root);

}  // namespace qalamora::data
