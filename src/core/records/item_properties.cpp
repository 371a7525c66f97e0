/*
 * Gathers what is known of a verse or hadith and turns it into labelled rows for a properties
 * window. For a verse, GetVerseFacts collects its own figures, such as surah, juz, Mushaf page and
 * quarter, and word and letter counts. GetItemRecords collects the reader's tags, notes, groups,
 * floats, links and reading state, and VersePropertyRows lays both out in a fixed order. Hadith
 * rows are built directly in HadithProperties from the hadith store and the same records call.
 * Missing values show as "not known" or "none" instead of dropping a row; the Sajdah row is the
 * one row added only when it applies.
 */
#include "records/item_properties.h"

#include "hadith/hadith_corrections.h"
#include "hadith/hadith_page.h"
#include "hadith/hadith_store.h"
#include "mushaf/mushaf_layout.h"
#include "quran/captions.h"
#include "quran/surah_table.h"
#include "quran/verse_entry.h"
#include "quran/verse_key.h"
#include "quran/verse_links.h"
#include "quran/verse_nodes.h"
#include "quran/verse_ordinal.h"
#include "quran/verse_text.h"
#include "reading/reading_records.h"
#include "records/floats.h"
#include "records/groups.h"
#include "records/notes.h"
#include "records/tags.h"
#include "storage/folder_ini.h"
#include "storage/ini_document.h"
#include "storage/program_folder.h"
#include "text/markup_plain.h"
#include "text/number_rules.h"

namespace qalamora {
namespace {

// A note on one line, cut where a list would not show it.
std::string OneLineNote(std::string text) {
  // Line breaks and tabs become spaces so a note fits on one list line. A note over 200 bytes
  // keeps 200 and gains "...".
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  constexpr size_t kShown = 200;
  if (text.size() > kShown) text = text.substr(0, kShown) + "...";
  return text;
}

// Zero or a negative figure means the value was not found.
std::string Known(int number) { return number > 0 ? std::to_string(number) : "not known"; }

PropertyRow Listed(std::string label, std::vector<std::string> items) {
  // The value column shows the item count, or "none" for an empty list; the items themselves go
  // below.
  return {std::move(label), items.empty() ? "none" : std::to_string(items.size()),
          std::move(items)};
}

std::string HeadingPlain(std::string_view heading) {
  return std::string(TrimIniBlanks(PlainTextOfMarkup(heading)));
}

}  // namespace

VerseFacts GetVerseFacts(const ProgramFolder& folder, std::string_view verseKey,
                         const MushafLayout* layout) {
  VerseFacts facts;
  // A key that fails IsVerseKey returns the defaults: all zero and no counts.
  if (!IsVerseKey(verseKey)) return facts;
  const size_t bar = verseKey.find('_');
  facts.surah = WholeNumber(verseKey.substr(0, bar)).value_or(-1);
  facts.verse = WholeNumber(verseKey.substr(bar + 1)).value_or(-1);
  facts.surahName = SurahName(facts.surah);
  // madani is set only when GetThisSurah gives "2" for this surah.
  facts.madani = GetThisSurah(4, std::to_string(facts.surah), false) == "2";
  facts.juz = JuzOfVerse(folder, facts.surah, facts.verse);
  if (layout) {
    const int ordinal = VerseOrdinal(facts.surah, facts.verse);
    facts.page = layout->PageOf(ordinal);
    facts.quarter = layout->QuarterOf(ordinal);
    facts.sajdah = layout->IsSajdah(ordinal);
    // The folder's juz comes first; the layout's juz fills in only when the folder gave 0.
    if (facts.juz == 0) facts.juz = layout->JuzOf(ordinal);
  }
  const std::string text = GetQuranText(folder, KeyToReference(verseKey));
  // counts stays nullopt when the text could not be read, and the rows then show "not known".
  if (text != kEntryReadError) facts.counts = CountWordsAndLetters(PlainTextOfMarkup(text));
  return facts;
}

ItemRecords GetItemRecords(const ProgramFolder& folder, std::string_view item) {
  ItemRecords records;
  for (const TagRow& tag : TagsOf(folder, item))
    records.tags.push_back(tag.caption + (tag.second.empty() ? "" : " (" + tag.second + ")"));
  for (NoteRow& note : NotesOf(folder, item)) records.notes.push_back(OneLineNote(note.text));
  // Hadith items start with "*" and return here with only tags, notes, read state and correction.
  // Groups, floats and links are gathered for verses alone.
  if (item.starts_with('*')) {
    const std::string hadithKey(item.substr(1));
    records.read = HadithRead(folder, SplitHadithKey(hadithKey).book,
                              GetHadithValue(folder, hadithKey, "hadno"));
    if (std::optional<HadithCorrection> correction = CorrectionOf(folder, hadithKey))
      records.correctedOn = correction->date;
    return records;
  }
  for (const GroupInfo& group : ListGroups(folder))
    for (const std::string& verse : GroupVerses(folder, group.section))
      if (verse == item) {
        records.groups.push_back(group.name);
        // Breaking after the first match lists a group once, even if it holds the verse twice.
        break;
      }
  for (const StoredFloat& f : AllFloats(folder))
    if (f.verse == item)
      records.floats.push_back(f.topic + (f.date.empty() ? "" : " (" + f.date + ")"));
  for (const VerseLink& link : LinksOf(folder, item))
    records.links.push_back(LinkVerseName(link.other(item)) +
                            (link.caption.empty() ? "" : " - " + link.caption));
  records.read = VerseRead(folder, GetSandV(item, false), item);
  return records;
}

std::vector<PropertyRow> VersePropertyRows(const VerseFacts& facts, const ItemRecords& records) {
  std::vector<PropertyRow> rows = {
      {"Surah", std::to_string(facts.surah) + " - " + facts.surahName, {}},
      {"Verse", std::to_string(facts.verse), {}},
      {"Surah type", facts.madani ? "Madaniyyah" : "Makiyyah", {}},
      {"Juz", Known(facts.juz), {}},
  };
  if (facts.quarter > 0) {
    // Quarters run four to a hizb. For example, quarter 10 gives hizb 9 / 4 + 1 = 3 and part 9 % 4
    // + 1 = 2.
    const int hizb = (facts.quarter - 1) / 4 + 1, part = (facts.quarter - 1) % 4 + 1;
    rows.push_back({"Hizb quarter",
                    "hizb " + std::to_string(hizb) + ", quarter " + std::to_string(part) + " (" +
                        std::to_string(facts.quarter) + " of 240)",
                    {}});
  } else {
    rows.push_back({"Hizb quarter", "not known (no Mushaf data)", {}});
  }
  rows.push_back(
      {"Page of the Madani Mushaf",
       facts.page > 0 ? std::to_string(facts.page) + " of 604" : "not known (no Mushaf data)",
       {}});
  if (facts.sajdah) rows.push_back({"Sajdah", "a verse of prostration", {}});
  rows.push_back({"Words", facts.counts ? std::to_string(facts.counts->words) : "not known", {}});
  rows.push_back(
      {"Letters", facts.counts ? std::to_string(facts.counts->letters) : "not known", {}});
  rows.push_back(Listed("Tags", records.tags));
  rows.push_back(Listed("Notes", records.notes));
  rows.push_back(Listed("Groups", records.groups));
  rows.push_back(Listed("Floats", records.floats));
  rows.push_back(Listed("Links", records.links));
  rows.push_back({"Reading statistics",
                  records.read ? "read (the statistics count each verse once)" : "not read yet",
                  {}});
  return rows;
}

ItemProperties VerseProperties(const ProgramFolder& folder, std::string_view verseKey) {
  const std::optional<MushafLayout> layout = LoadMushafLayout(folder);
  // Without Mushaf data the layout pointer is null, and page, quarter and sajdah keep their
  // defaults.
  const VerseFacts facts = GetVerseFacts(folder, verseKey, layout ? &*layout : nullptr);
  return {std::string(TrimIniBlanks(VerseFrameCaption(verseKey))),
          VersePropertyRows(facts, GetItemRecords(folder, verseKey)), std::string(kCountRule)};
}

ItemProperties HadithProperties(const ProgramFolder& folder, std::string_view hadithKey) {
  const std::string book = SplitHadithKey(hadithKey).book;
  std::vector<Notice> unused;  // a heading that cannot be read shows as empty here
  const HadithHeadings headings = EntryHeadings(folder, hadithKey, unused);
  // The "*" prefix sends GetItemRecords down its hadith branch.
  const ItemRecords records = GetItemRecords(folder, "*" + std::string(hadithKey));
  std::vector<PropertyRow> rows = {
      {"Book", ReadIniValue(folder, kBookListFile, book, "kitab") + " (book " + book + ")", {}},
      {"Kitab", HeadingPlain(headings.kitab), {}},
      {"Bab", HeadingPlain(headings.bab), {}},
      {"Printed number", GetHadithValue(folder, hadithKey, "hadno"), {}},
      {"Hadith key", std::string(hadithKey), {}},
      Listed("Tags", records.tags),
      Listed("Notes", records.notes),
      {"Reading statistics", records.read ? "read" : "not read yet", {}},
      {"Text",
       records.correctedOn
           ? "corrected by the reader" +
                 (records.correctedOn->empty() ? std::string() : " on " + *records.correctedOn)
           : "the book's own",
       {}},
  };
  // A hadith carries no counting note, so the note is empty; only verse properties pass
  // kCountRule.
  return {TranslateKeyHadith(folder, hadithKey), std::move(rows), ""};
}

}  // namespace qalamora
