#pragma once
// Verse links: two verses the reader joined, with an optional caption.
// "/data/links.ini" holds one section per link, named "1", "2", ..., with the
// verse keys `from` and `to`, `caption` and `date`. A link is only ever added
// or removed, never rewritten, and a pair of verses is linked once whichever
// way round.
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"
#include "storage/data_files.h"

namespace qalamora {

class ProgramFolder;

inline constexpr size_t kLinkCaptionMax = 200;

struct VerseLink {
  std::string section, from, to, caption, date;
  bool operator==(const VerseLink&) const = default;
  // The verse at the other end, seen from `verseKey`.
  const std::string& other(std::string_view verseKey) const { return from == verseKey ? to : from; }
  bool joins(std::string_view a, std::string_view b) const {
    return (from == a && to == b) || (from == b && to == a);
  }
};

// Every link, in file order.
std::vector<VerseLink> ReadLinks(const ProgramFolder& folder);
// The links that have `verseKey` at one end, in file order.
std::vector<VerseLink> LinksOf(const ProgramFolder& folder, std::string_view verseKey);

struct LinkResult {
  bool saved = false;
  Notice notice;  // the message to show either way
};
// Links two verses under the next free section name. Refused, with nothing
// written: a key that names no verse, a verse linked with itself, a pair
// already linked, a caption with a line break or over 200 characters.
LinkResult LinkVerses(const ProgramFolder& folder, std::string_view from, std::string_view to,
                      std::string_view caption, std::string_view date);

bool DeleteLink(const ProgramFolder& folder, std::string_view section);

// The end of the verse page: the verse's links, each opening the other verse
// by the link command "link" + verse key; empty when the verse has none.
std::string VerseLinksBlock(const ProgramFolder& folder, std::string_view verseKey);
inline constexpr std::string_view kLinkCommand = "link";

// The verse "Flag For Linkage" chose, kept across starts so a reader can flag
// today and link tomorrow. It is state of the reader's session, not a record,
// so it lives beside the saved verse and the system mark ("linkflag" of
// section "execute" of the settings file), out of the links file that the
// export and import carry. Empty when none is flagged or the stored value
// names no verse.
std::string FlaggedVerse(const ProgramFolder& folder);
// Refused, with nothing written, for a key that names no verse.
bool SetFlaggedVerse(const ProgramFolder& folder, std::string_view verseKey);

// A verse's name in links and messages: "Surah al-Baqarah 255:2".
std::string LinkVerseName(std::string_view verseKey);

}  // namespace qalamora
