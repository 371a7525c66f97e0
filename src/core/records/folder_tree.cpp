/*
 * Builds the flat node list for the folder window's tree from bookmark sections, verse links and
 * the other records; each node names its parent by key. A parent node is pushed the first time one
 * of its children appears, so every parent precedes its children. The order of sections and links
 * therefore decides the order of nodes. The `groups` set holds the parent keys of all three
 * prefixes, and `linked` keeps a verse that sits in several links to a single node.
 */
#include "records/folder_tree.h"

#include <set>

#include "hadith/hadith_store.h"
#include "quran/surah_table.h"
#include "quran/verse_links.h"
#include "records/folder_records.h"
#include "records/tags.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/number_rules.h"

namespace qalamora {

std::vector<TreeNodeData> FolderTree(const ProgramFolder& folder) {
  std::vector<TreeNodeData> nodes{{"root1", "Al-Quran", "", false, true, std::nullopt},
                                  {"root2", "Hadith", "", false, true, std::nullopt}};
  std::set<std::string> groups;
  for (const std::string& section : IniStore::Shared().sections(folder.Path(kBookmarkFile))) {
    if (!section.starts_with('*')) {
      // A verse section such as "2_255" gives the parent "q2", labelled with surah 2's name, and
      // the child "q2_255", labelled "Ayat 255".
      const std::string surah = GetBefore(section, "_");
      if (groups.insert("q" + surah).second)
        nodes.push_back({"q" + surah, surah + "-" + SurahName(WholeNumber(surah).value_or(-1)),
                         "root1", true, false, std::nullopt});
      nodes.push_back({"q" + section, "Ayat " + GetAfter(section, "_"), "q" + surah, false, false,
                       std::nullopt});
      continue;
    }
    // Hadith sections start with "*". The child key keeps it ("h" + "*" + key), while the book
    // node is keyed on the book alone.
    const std::string hadithKey = section.substr(1);
    const std::string book = GetBefore(hadithKey, "_");
    if (groups.insert("h" + book).second)
      nodes.push_back(
          {"h" + book, GetConfigH(folder, book, "kitab"), "root2", true, false, std::nullopt});
    nodes.push_back({"h" + section, "Hadith " + GetHadithValue(folder, hadithKey, "hadno"),
                     "h" + book, false, false, std::nullopt});
  }
  const std::vector<VerseLink> links = ReadLinks(folder);
  if (!links.empty()) nodes.push_back({"root3", "Verse Links", "", false, true, std::nullopt});
  std::set<std::string> linked;
  for (const VerseLink& link : links) {
    // Both ends of every link are listed. When insert reports a verse already shown, it is
    // skipped.
    for (const std::string& verse : {link.from, link.to}) {
      if (!linked.insert(verse).second) continue;
      const std::string surah = GetBefore(verse, "_");
      if (groups.insert("l" + surah).second)
        nodes.push_back({"l" + surah, surah + "-" + SurahName(WholeNumber(surah).value_or(-1)),
                         "root3", true, false, std::nullopt});
      nodes.push_back(
          {"l" + verse, "Ayat " + GetAfter(verse, "_"), "l" + surah, false, false, std::nullopt});
    }
  }
  for (TreeNodeData& node : OtherRecordNodes(folder)) nodes.push_back(std::move(node));
  return nodes;
}

std::vector<TagRow> LinkRows(const ProgramFolder& folder, std::string_view verseKey) {
  std::vector<TagRow> rows;
  for (const VerseLink& link : LinksOf(folder, verseKey)) {
    // The row shows whichever end is not verseKey, and its key carries the link's section before
    // that verse.
    const std::string& other = link.other(verseKey);
    rows.push_back({std::string(kLinkRowPrefix) + link.section + "#" + other, link.caption,
                    TranslateKey(other, 1, "Ayat", "Surah")});
  }
  return rows;
}

}  // namespace qalamora
