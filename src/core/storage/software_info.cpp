/*
 * Compares the keyword exactly, case included, and returns a fixed string; any other keyword, the
 * empty one too, gives empty text.
 */
#include "storage/software_info.h"

namespace qalamora {

std::string GetSoftwareInfo(std::string_view keyword) {
  if (keyword == "softwarename") return "Qalamora (Quran and Hadith Study Reader) v. 7";
  if (keyword == "manufacturer") return "Tirvanel";
  if (keyword == "codename") return "v.2007";
  if (keyword == "version") return "7.0.7";
  return "";
}

}  // namespace qalamora
