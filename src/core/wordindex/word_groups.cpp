#include "wordindex/word_groups.h"

#include <string_view>

namespace qalamora {
namespace {

constexpr std::string_view kGroupNames =
    "Alif Maad,Hamza Fatha,Hamza Kasra,Alif,Alif Lam,Ba,Ta,tha,Jim,Hha,Kha,Da,Dza,Ra,Za,Sin,Syim,"
    "Shod,Dha,Tho,Zho,'Ain,Ghain,Fa,Qaf,Kaf,Lam,Min,Nun,Haa,Waw,Ya";

// Sections 0 and 1 of the word files hold no group.
constexpr int kFirstGroupNumber = 2;

}  // namespace

std::vector<WordGroup> MujamLetter() {
  std::vector<WordGroup> groups;
  size_t start = 0;
  while (start <= kGroupNames.size()) {
    size_t end = kGroupNames.find(',', start);
    if (end == std::string_view::npos) end = kGroupNames.size();
    groups.push_back({kFirstGroupNumber + static_cast<int>(groups.size()),
                      std::string(kGroupNames.substr(start, end - start))});
    start = end + 1;
  }
  return groups;
}

}  // namespace qalamora
