#include "text/case_key.h"

#include <gtest/gtest.h>

namespace qalamora {
namespace {

// Small and capital letters of each cased script share a key; letters
// without case, and pairs that only look alike, do not.
TEST(CaseKey, SmallAndCapitalShareAKey) {
  const struct {
    const char* name;
    char32_t small, capital;
  } pairs[] = {
      {"Latin", U'q', U'Q'},
      {"Latin-1 accent", 0xE9, 0xC9},                   // é É
      {"Latin Extended-A, even pair", 0x0161, 0x0160},  // š Š
      {"Latin Extended-A, odd pair", 0x013E, 0x013D},   // ľ Ľ
      {"Latin Extended-A, last run", 0x017E, 0x017D},   // ž Ž
      {"oe ligature", 0x0153, 0x0152},
      {"y with diaeresis", 0xFF, 0x0178},
      {"Vietnamese", 0x1EA1, 0x1EA0},  // ạ Ạ
      {"Greek", 0x03B1, 0x0391},
      {"Greek final sigma", 0x03C2, 0x03A3},
      {"Greek with tonos", 0x03AD, 0x0388},
      {"Cyrillic", 0x0436, 0x0416},  // ж Ж
      {"Cyrillic io", 0x0451, 0x0401},
      {"Cyrillic extended", 0x04D9, 0x04D8},  // ә Ә
      {"Armenian", 0x0561, 0x0531},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(CaseKey(p.small), CaseKey(p.capital)) << p.name;
    EXPECT_EQ(CaseKey(p.capital), p.capital) << p.name;
  }
  const struct {
    const char* name;
    char32_t a, b;
  } apart[] = {
      {"Arabic letters have no case", 0x0627, 0x0623},
      {"Latin and Cyrillic a", U'a', 0x0430},
      {"accented and bare", 0xE9, U'e'},
      {"kra has no capital", 0x0138, U'K'},
      {"Chinese", 0x4F60, 0x4F61},
  };
  for (const auto& p : apart) EXPECT_NE(CaseKey(p.a), CaseKey(p.b)) << p.name;
}

}  // namespace
}  // namespace qalamora
