#pragma once
// Tags: bookmarks with a caption and a date, any number per verse or hadith.
// "/data/bookmark.ini" has one section per item (a verse key, or "*" and a
// hadith key) and one key per tag, valued caption "@" date.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"
#include "storage/data_files.h"

namespace qalamora {

class ProgramFolder;

inline constexpr size_t kTagCaptionMax = 350;

// The tag dialog's typing rule: digits, ASCII letters, space, ". ( ) - & ,",
// U+0621, U+0623 to U+064D, and backspace. Everything else is dropped.
bool TagCharAllowed(char32_t c);
inline const Notice kRestrictedChar{"You have enter a restricted char!", "Char Not Allowed",
                                    NoticeIcon::Information};

struct TagSaveResult {
  bool saved = false;
  std::string key;  // the new tag's key when saved
  Notice notice;    // the message to show either way
};
// Adds a tag under the next free key of the item's section. A caption the
// value cannot carry ("@", a line break, over 350 characters) is refused.
TagSaveResult SaveTag(const ProgramFolder& folder, std::string_view item, std::string_view caption,
                      std::string_view date);
inline const Notice kTagSaved{"Bookmark tagging has been successfully saved.", "Bookmark",
                              NoticeIcon::Information};

// A row of the folder window's list: row key section "#" key.
struct TagRow {
  std::string rowKey, caption;
  std::string second;  // the date, or in search results the item's label
};
// Every tag as stored, item by item in file order: what the export writes.
struct StoredTag {
  std::string item, key, value;  // value: caption "@" date
};
std::vector<StoredTag> AllTags(const ProgramFolder& folder);

// The tags of one item, in file order.
std::vector<TagRow> TagsOf(const ProgramFolder& folder, std::string_view item);

// Removes the tag of a row key, and the item's section once it holds no tag.
bool DeleteTag(const ProgramFolder& folder, std::string_view rowKey);
inline const Notice kDeleteTagQuestion{"Are you sure to remove he selected bookmark tags?",
                                       "Delete", NoticeIcon::Question};

// Every tag whose caption holds `text`, letter case ignored, labelled with its
// verse ("Ayat 255 Surah al-Baqarah") or hadith.
std::vector<TagRow> SearchTags(const ProgramFolder& folder, std::string_view text);
inline const Notice kEmptyTagSearch{"Your search text is empty.", "No String to Search",
                                    NoticeIcon::Information};
Notice TagSearchEnd(size_t found);

// The end of the verse page, before its links: the verse's tags, each opening
// the user folder window at it by the link command "tag" + verse key + "." +
// tag key; empty when the verse has none.
std::string VerseTagsBlock(const ProgramFolder& folder, std::string_view verseKey);
inline constexpr std::string_view kTagCommand = "tag";
struct TagCommand {
  std::string verseKey, tagKey;
};
// The argument of a link after "?": nullopt for anything but a tag command.
std::optional<TagCommand> ParseTagCommand(std::string_view argument);

// The readable label of an item key.
std::string TagItemLabel(const ProgramFolder& folder, std::string_view item);

// The tag dialog's prompt. A hadith is named by its label: the verse's words,
// "the current verse", would send the reader looking for a verse.
std::string TagPrompt(const ProgramFolder& folder, std::string_view item);

}  // namespace qalamora
