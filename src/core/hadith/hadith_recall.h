#pragma once
// Reaching a hadith by its reference <book>:<printed number>: the recall from
// the history list and the reference dialog (frmSufranGoto) with its checks.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"
#include "quran/verse_nodes.h"

namespace qalamora {

class ProgramFolder;

inline const Notice kRealTagError{
    "Error while Qalamora try to commit 'RecallHadith' with 'RealTag not recognize'.", "Error",
    NoticeIcon::Exclamation};

struct HadithRecall {
  std::string key;            // <book>_<entry>: the viewer hadith key; empty when refused
  std::string viewerCaption;  // "Sufran Page View: <book title>, Ref. No: <number>"
  std::optional<Notice> notice;

  bool accepted() const { return !notice; }
};

// RecallHadith: with `colonForm` every ":" is read as "_"; a leading "*"
// drops every "*". The window then shows BuildHadithSearchedPage(key) in the
// hadith search viewer under `viewerCaption`.
HadithRecall RecallHadith(const ProgramFolder& folder, std::string_view reference, bool colonForm);

// The reference dialog's book list: every book of e-books.ini, its title with
// its section number as data.
std::vector<ComboItem> SufranGotoBooks(const ProgramFolder& folder);

// The number box accepts the digits and backspace (8) only.
bool IsReferenceBoxKey(int keyAscii);

struct ReferenceCheck {
  std::string reference;         // "<book>:<number>" for RecallHadith(reference, true)
  std::optional<Notice> notice;  // set when refused; the dialog stays open
  bool focusNumberBox = false;
};

// "&View": the checks in order, for the typed number and the chosen book item.
ReferenceCheck CheckSufranGoto(const ProgramFolder& folder, std::string_view number,
                               const ComboItem& book);

}  // namespace qalamora
