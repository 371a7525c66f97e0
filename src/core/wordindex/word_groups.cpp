/*
 * Lists the letter groups of the word index in kGroupNames order, numbering each group as its word
 * file section from 2.
 */
#include "wordindex/word_groups.h"

#include <string_view>

#include "text/string_edit.h"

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
  for (std::string& name : Split(kGroupNames, ","))
    groups.push_back({kFirstGroupNumber + static_cast<int>(groups.size()), std::move(name)});
  return groups;
}

}  // namespace qalamora
