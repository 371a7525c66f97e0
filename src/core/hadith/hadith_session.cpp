/*
 * Updates the hadith session for a bab-tree click.
 */
#include "hadith/hadith_session.h"

#include "text/before_after.h"

namespace qalamora {

std::string BabTreeClick(HadithSession& session, std::string_view nodeKey,
                         std::string_view parentKey) {
  // Keys without the prefix are hadith nodes under a bab parent; "x" keys are bab headings,
  // stripped of every "x".
  if (!nodeKey.starts_with('x')) {
    session.babHeadingShown = false;
    session.currentBabEntry = GetAfter(parentKey, "_");
    return std::string(nodeKey);
  }
  session.babHeadingShown = true;
  std::string key(nodeKey);
  std::erase(key, 'x');
  return key;
}

}  // namespace qalamora
