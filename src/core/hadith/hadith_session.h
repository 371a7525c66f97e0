#pragma once
// The hadith reader's state for one run of the program. The main window owns
// one and hands it to the page builders and tree handlers.
#include <string>
#include <string_view>

namespace qalamora {

struct HadithSession {
  std::string currentKitabEntry;  // the kitab whose babs fill the bab tree
  std::string currentBabEntry;    // the bab heading of the shown hadith
  bool babHeadingShown = false;   // the page shows a bab heading, not a hadith
  std::string currentHadithKey;   // the page on show; the hadith menu acts on it
  std::string viewerHadithKey;    // last shown in the search viewer by reference recall
  bool moduleOpen = false;        // the book tree was built by "Open Hadith..."
};

// A click on a node of the bab tree: updates the session and returns the key
// whose page to build (a bab node shows its heading entry).
std::string BabTreeClick(HadithSession& session, std::string_view nodeKey,
                         std::string_view parentKey);

}  // namespace qalamora
