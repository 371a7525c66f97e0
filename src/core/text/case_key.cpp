#include "text/case_key.h"

namespace qalamora {
namespace {

// Blocks where capital and small letters alternate, the capital first.
bool SmallOfPair(char32_t cp, char32_t first, char32_t last) {
  return cp >= first && cp <= last && (cp - first) % 2 == 1;
}

}  // namespace

char32_t CaseKey(char32_t cp) {
  if (cp < 0x80) return cp >= U'a' && cp <= U'z' ? cp - 32 : cp;
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
  switch (cp) {
    case 0xB5:
      return 0x039C;  // micro sign: Greek mu
    case 0xFF:
      return 0x0178;
    case 0x0131:
      return U'I';  // dotless i
    case 0x017F:
      return U'S';  // long s
    case 0x0192:
      return 0x0191;
    case 0x03C2:
      return 0x03A3;  // final sigma
    default:
      break;
  }
  // Latin Extended-A: pairs, with two runs where the small letter comes second
  // from an odd start.
  if ((cp >= 0x0139 && cp <= 0x0148) || (cp >= 0x0179 && cp <= 0x017E))
    return (cp - 0x0139) % 2 == 1 ? cp - 1 : cp;
  if (cp != 0x0130 && cp != 0x0138 && cp != 0x0149 && SmallOfPair(cp, 0x0100, 0x0177))
    return cp - 1;
  if (cp >= 0x03B1 && cp <= 0x03CB) return cp - 32;  // Greek
  if (cp >= 0x03AC && cp <= 0x03AF) return cp == 0x03AC ? 0x0386 : cp - 37;
  if (cp >= 0x03CC && cp <= 0x03CE) return cp == 0x03CC ? 0x038C : cp - 63;
  if (cp >= 0x0430 && cp <= 0x044F) return cp - 32;  // Cyrillic
  if (cp >= 0x0450 && cp <= 0x045F) return cp - 80;
  if (SmallOfPair(cp, 0x0460, 0x0481) || SmallOfPair(cp, 0x048A, 0x04BF) ||
      SmallOfPair(cp, 0x04D0, 0x052F))
    return cp - 1;
  if (cp >= 0x04C1 && cp <= 0x04CE) return (cp - 0x04C1) % 2 == 1 ? cp - 1 : cp;
  if (cp == 0x04CF) return 0x04C0;
  if (cp >= 0x0561 && cp <= 0x0586) return cp - 48;  // Armenian
  if (SmallOfPair(cp, 0x1E00, 0x1E95) || SmallOfPair(cp, 0x1EA0, 0x1EFF))
    return cp - 1;  // Latin Extended Additional (Vietnamese and others)
  return cp;
}

}  // namespace qalamora
