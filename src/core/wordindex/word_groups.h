#pragma once
// The letter groups of the word index, in the order the group list shows them.
// A group's number names its section in the word files.
#include <string>
#include <vector>

namespace qalamora {

struct WordGroup {
  int number;  // 2 to 33
  std::string name;
};

// MujamLetter: the groups as the list is filled, first one first.
std::vector<WordGroup> MujamLetter();

}  // namespace qalamora
