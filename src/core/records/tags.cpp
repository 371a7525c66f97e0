/*
 * Tags live in the bookmark INI file, with the item as the section, one key per tag and the value
 * caption "@" date. Saving and deleting hold an IniFileLock on that file. Rows name a tag as item
 * "#" key, which DeleteTag splits again. The HTML block links a tag as the tag command followed by
 * the verse key, ".", then the key, which ParseTagCommand splits again.
 */
#include "records/tags.h"

#include <algorithm>
#include <cctype>

#include "hadith/hadith_page.h"
#include "quran/surah_table.h"
#include "quran/verse_key.h"
#include "storage/file_lock.h"
#include "storage/ini_store.h"
#include "storage/ini_writer.h"
#include "storage/program_folder.h"
#include "storage/record_keys.h"
#include "text/html_text.h"
#include "text/text_match.h"

namespace qalamora {
namespace {

struct Caption {
  std::string caption, date;
};
// The value is split at the first "@", which SaveTag keeps out of captions. A value without "@"
// gives an empty date.
Caption SplitTag(std::string_view value) {
  const size_t at = value.find('@');
  if (at == std::string_view::npos) return {std::string(value), ""};
  return {std::string(value.substr(0, at)), std::string(value.substr(at + 1))};
}

}  // namespace

std::vector<StoredTag> AllTags(const ProgramFolder& folder) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kBookmarkFile);
  std::vector<StoredTag> tags;
  for (const std::string& item : store.sections(path))
    for (const std::string& key : store.keys(path, item))
      tags.push_back({item, key, store.value(path, item, key).value_or("")});
  return tags;
}

// Allows ASCII letters and digits, a few punctuation marks, the code points 0x0621 and 0x0623 to
// 0x064D, and backspace.
bool TagCharAllowed(char32_t c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  if (c == ' ' || c == '.' || c == '(' || c == ')' || c == '-' || c == '&' || c == ',') return true;
  if (c == 0x0621 || (c >= 0x0623 && c <= 0x064D)) return true;
  return c == 0x08;  // backspace
}

TagSaveResult SaveTag(const ProgramFolder& folder, std::string_view item, std::string_view caption,
                      std::string_view date) {
  constexpr std::string_view kTitle = "Bookmark";
  // Every check runs before the lock is taken, so a refused caption never touches the file.
  if (auto problem = OneLineTextProblem(caption, "The tag caption"))
    return {false, "", {*problem, std::string(kTitle), NoticeIcon::Exclamation}};
  if (caption.find('@') != std::string_view::npos)
    return {false,
            "",
            {"The tag caption cannot hold \"@\".", std::string(kTitle), NoticeIcon::Exclamation}};
  if (caption.size() > kTagCaptionMax)
    return {false,
            "",
            {"The tag caption is longer than 350 characters.", std::string(kTitle),
             NoticeIcon::Exclamation}};
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kBookmarkFile);
  // The lock covers both choosing the free key and writing it, so two saves cannot pick the same
  // key.
  const IniFileLock lock(path);
  const std::string key = NextFreeName(store.keys(path, item));
  const std::string value = std::string(caption) + "@" + std::string(date);
  if (!store.write(path, item, key, StoredIniValue(value)))
    return {false,
            "",
            {"Sorry, the tag could not be saved.", std::string(kTitle), NoticeIcon::Exclamation}};
  return {true, key, kTagSaved};
}

std::vector<TagRow> TagsOf(const ProgramFolder& folder, std::string_view item) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kBookmarkFile);
  std::vector<TagRow> rows;
  for (const std::string& key : store.keys(path, item)) {
    Caption tag = SplitTag(store.value(path, item, key).value_or(""));
    // The row key is item "#" key, which DeleteTag takes apart again.
    rows.push_back({std::string(item) + "#" + key, std::move(tag.caption), std::move(tag.date)});
  }
  return rows;
}

bool DeleteTag(const ProgramFolder& folder, std::string_view rowKey) {
  // Splitting at the last "#" keeps any "#" in the item with the item. Import refuses "#" in keys.
  const size_t hash = rowKey.rfind('#');
  if (hash == std::string_view::npos) return false;
  const std::string_view item = rowKey.substr(0, hash);
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kBookmarkFile);
  const IniFileLock lock(path);
  if (!store.removeKey(path, item, rowKey.substr(hash + 1))) return false;
  // When an item loses its last tag its section is removed, so section lists hold only items that
  // have tags.
  if (store.keys(path, item).empty()) return store.removeSection(path, item);
  return true;
}

std::string VerseTagsBlock(const ProgramFolder& folder, std::string_view verseKey) {
  const std::vector<TagRow> tags = TagsOf(folder, verseKey);
  if (tags.empty()) return "";
  std::string block = "<hr size=1><div dir=ltr><b>Tags</b><br>";
  for (const TagRow& tag : tags) {
    const std::string key = tag.rowKey.substr(tag.rowKey.rfind('#') + 1);
    const std::string caption = tag.caption.empty() ? "(no caption)" : HtmlText(tag.caption);
    // A key a hand edit made that a link cannot carry as it is: shown, not opened.
    const bool plainKey =
        std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    // ParseTagCommand splits at the last ".", so only an all-alphanumeric key is linked. A key
    // holding "." would be parsed wrongly.
    if (plainKey && !key.empty())
      block += "<a href=?" + std::string(kTagCommand) + std::string(verseKey) + "." + key + ">" +
               caption + "</a>";
    else
      block += caption;
    // Here `second` holds the tag's date.
    if (!tag.second.empty()) block += " - " + HtmlText(tag.second);
    block += "<br>";
  }
  return block + "</div>";
}

std::optional<TagCommand> ParseTagCommand(std::string_view argument) {
  if (!argument.starts_with(kTagCommand)) return std::nullopt;
  argument.remove_prefix(kTagCommand.size());
  // A missing "." or an empty key is refused, and the part before it must be a verse key.
  const size_t dot = argument.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == argument.size()) return std::nullopt;
  TagCommand command{std::string(argument.substr(0, dot)), std::string(argument.substr(dot + 1))};
  if (!IsVerseKey(command.verseKey)) return std::nullopt;
  return command;
}

std::string TagItemLabel(const ProgramFolder& folder, std::string_view item) {
  if (item.starts_with('*')) return TranslateKeyHadith(folder, item.substr(1));
  return TranslateKey(item, 1, "Ayat", "Surah");
}

std::string TagPrompt(const ProgramFolder& folder, std::string_view item) {
  const std::string what =
      item.starts_with('*') ? TagItemLabel(folder, item) : std::string("the current verse");
  return "You are about to mark " + what +
         ". Please insert your tag caption so you could easily locate it next time you open this "
         "software. (Max: 350 chars)";
}

std::vector<TagRow> SearchTags(const ProgramFolder& folder, std::string_view text) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kBookmarkFile);
  std::vector<TagRow> rows;
  for (const std::string& item : store.sections(path)) {
    for (TagRow& row : TagsOf(folder, item)) {
      // `second` is overwritten with the item's label, so search rows carry that label instead of
      // the date.
      if (!ContainsText(text, row.caption)) continue;
      row.second = TagItemLabel(folder, item);
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

Notice TagSearchEnd(size_t found) {
  return {"Search end with " + std::to_string(found) + " results.", "Tag Search End",
          NoticeIcon::Information};
}

}  // namespace qalamora
