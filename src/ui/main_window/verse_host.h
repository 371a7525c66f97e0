#pragma once
// What the dialogs of the Quran reader ask of the main window.
#include <string>

#include "text/before_after.h"

namespace qalamora {

class VerseHost {
 public:
  virtual ~VerseHost() = default;
  // The current verse key (or tree node key); empty when none.
  virtual std::string GetKey() const = 0;
  // Shows the verse named by a reference (verse:surah or verse:name); true
  // when it was shown and selected in the navigators.
  virtual bool QuickRecall(const std::string& reference) = 0;
  // Brings the Quran tab of the main window to the front.
  virtual void ShowQuranTab() = 0;
};

// The current verse shown again, as the dialogs do after saving.
inline void RecallCurrentVerse(VerseHost& host) {
  const std::string key = host.GetKey();
  host.QuickRecall(GetAfter(key, "_") + ":" + GetBefore(key, "_"));
}

}  // namespace qalamora
