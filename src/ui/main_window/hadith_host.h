#pragma once
// What the dialogs of the hadith reader ask of the main window.
#include <string>

namespace qalamora {

class HadithHost {
 public:
  virtual ~HadithHost() = default;
  // RecallHadith: shows the hadith a reference <book>:<number> names in the
  // hadith viewer, or tells the reader it is not known.
  virtual void RecallHadith(const std::string& reference, bool colonForm) = 0;
  // Clears the book and bab trees and builds the book tree from the book list on disk.
  virtual void ReloadHadithTrees() = 0;
};

}  // namespace qalamora
