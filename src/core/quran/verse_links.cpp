/*
 * Keeps the links file, one INI section per link, through the shared IniStore. LinkVerses checks
 * both keys, the caption and any existing pair. Under a file lock it reads the current links,
 * picks the next free section name and appends the four values. LinksOf and VerseLinksBlock read
 * the file back for one verse and build the links block at the end of its page. The flagged verse
 * is a single setting, checked with IsVerseKey on both read and write.
 */
#include "quran/verse_links.h"

#include "quran/captions.h"
#include "quran/verse_key.h"
#include "storage/file_lock.h"
#include "storage/folder_ini.h"
#include "storage/ini_document.h"
#include "storage/ini_store.h"
#include "storage/ini_writer.h"
#include "storage/program_folder.h"
#include "storage/record_keys.h"
#include "storage/settings_table.h"
#include "text/html_text.h"

namespace qalamora {
namespace {

constexpr std::string_view kTitle = "Verse Link";

// Every refusal in this file shares the "Verse Link" title and the exclamation icon. Success and
// "already linked" use the information icon.
Notice Refused(std::string text) {
  return {std::move(text), std::string(kTitle), NoticeIcon::Exclamation};
}

}  // namespace

std::string LinkVerseName(std::string_view verseKey) {
  // The frame caption is trimmed of INI blanks so that the name fits inside "X and Y" messages and
  // link text.
  return std::string(TrimIniBlanks(VerseFrameCaption(verseKey)));
}

std::vector<VerseLink> ReadLinks(const ProgramFolder& folder) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kLinkFile);
  std::vector<VerseLink> links;
  for (const std::string& section : store.sections(path)) {
    // A key that is missing from a section reads as "", so a damaged section still gives a link
    // with empty fields.
    auto field = [&](std::string_view key) { return store.value(path, section, key).value_or(""); };
    links.push_back({section, field("from"), field("to"), field("caption"), field("date")});
  }
  return links;
}

std::vector<VerseLink> LinksOf(const ProgramFolder& folder, std::string_view verseKey) {
  std::vector<VerseLink> links;
  for (VerseLink& link : ReadLinks(folder))
    if (link.from == verseKey || link.to == verseKey) links.push_back(std::move(link));
  return links;
}

LinkResult LinkVerses(const ProgramFolder& folder, std::string_view from, std::string_view to,
                      std::string_view caption, std::string_view date) {
  // Both keys are checked before anything else, so the message names the first key that is not a
  // verse, "from" before "to".
  for (std::string_view key : {from, to})
    if (!IsVerseKey(key))
      return {false, Refused("There is no verse " + std::string(key) + " in Al-Quran.")};
  if (from == to) return {false, Refused("A verse cannot be linked with itself.")};
  if (auto problem = OneLineTextProblem(caption, "The link caption"))
    return {false, Refused(*problem)};
  if (caption.size() > kLinkCaptionMax)
    return {false, Refused("The link caption should not be more than " +
                           std::to_string(kLinkCaptionMax) + " characters.")};
  // The names are built before the lock is taken. This work reads captions only, not the links
  // file.
  const std::string pair = LinkVerseName(from) + " and " + LinkVerseName(to);
  // The lock covers the duplicate check, the choice of a free name and the append, so two saves
  // cannot both pick the same section.
  const IniFileLock lock(folder.Path(kLinkFile));
  const std::vector<VerseLink> links = ReadLinks(folder);
  for (const VerseLink& link : links)
    if (link.joins(from, to))
      return {false, {pair + " are already linked.", std::string(kTitle), NoticeIcon::Information}};
  std::vector<std::string> sections;
  sections.reserve(links.size());
  for (const VerseLink& link : links) sections.push_back(link.section);
  // The new name comes from the names in use. For example, sections "1" and "2" would give the
  // next free name, by NextFreeName's rule.
  const std::string section = NextFreeName(sections);
  if (!IniStore::Shared().append(folder.Path(kLinkFile),
                                 {{section, "from", std::string(from)},
                                  {section, "to", std::string(to)},
                                  {section, "caption", StoredIniValue(caption)},
                                  {section, "date", StoredIniValue(date)}}))
    return {false, Refused("Sorry, the link could not be saved.")};
  return {true, {pair + " are now linked.", std::string(kTitle), NoticeIcon::Information}};
}

std::string FlaggedVerse(const ProgramFolder& folder) {
  std::string key = ReadSetting(folder, Setting::kLinkFlag);
  // A stored value that names no verse, such as a hand-edited one, reads as no flag at all.
  return IsVerseKey(key) ? key : std::string();
}

bool SetFlaggedVerse(const ProgramFolder& folder, std::string_view verseKey) {
  return IsVerseKey(verseKey) && WriteSetting(folder, Setting::kLinkFlag, verseKey);
}

bool DeleteLink(const ProgramFolder& folder, std::string_view section) {
  // Removes the section by name through the shared store, without the file lock that LinkVerses
  // takes.
  return IniStore::Shared().removeSection(folder.Path(kLinkFile), section);
}

std::string VerseLinksBlock(const ProgramFolder& folder, std::string_view verseKey) {
  const std::vector<VerseLink> links = LinksOf(folder, verseKey);
  // A verse without links adds nothing to the page, not even the rule line.
  if (links.empty()) return "";
  std::string block = "<hr size=1><div dir=ltr><b>Linked verses</b><br>";
  for (const VerseLink& link : links) {
    const std::string& other = link.other(verseKey);
    // A hand-edited end that names no verse has nothing to open.
    if (!IsVerseKey(other)) continue;
    // Each entry becomes a link to "?link" plus the other verse's key, for example "?link3_1".
    // Both the name and the caption are passed through HtmlText.
    block += "<a href=?" + std::string(kLinkCommand) + other + ">" +
             HtmlText(LinkVerseName(other)) + "</a>";
    if (!link.caption.empty()) block += " - " + HtmlText(link.caption);
    block += "<br>";
  }
  return block + "</div>";
}

}  // namespace qalamora
