/*
 * Imports a records file. ImportRecords reads and parses the JSON, then MergeRecords merges each
 * kind of record into its INI file. Each file is loaded into a PendingFile, which indexes sections
 * and values so duplicates are found and free keys or section names chosen. New entries are
 * queued, and nothing is written until every kind has been merged. Files are then committed one by
 * one, each after a Snapshot of its bytes; a failed write restores all snapshots in reverse order.
 * Every file stays locked throughout, and a tag or correction naming nothing in this folder stops
 * the import first.
 */
#include "records/records_import.h"

#include <cstdio>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "hadith/hadith_corrections.h"
#include "hadith/hadith_store.h"
#include "quran/verse_key.h"
#include "quran/verse_links.h"
#include "records/floats.h"
#include "records/groups.h"
#include "records/notes.h"
#include "records/records_json.h"
#include "records/system_mark.h"
#include "records/tags.h"
#include "storage/atomic_file.h"
#include "storage/file_lock.h"
#include "storage/folder_ini.h"
#include "storage/ini_store.h"
#include "storage/ini_writer.h"
#include "storage/multiline_value.h"
#include "storage/program_folder.h"
#include "storage/reader_overlay.h"
#include "storage/record_keys.h"
#include "storage/settings_table.h"

namespace qalamora {
namespace {

// One records file as it is plus what the merge adds, written in one go.
class PendingFile {
 public:
  // A section's keys and values, with the indexes that keep a merge of many
  // records into one section linear.
  class Section {
   public:
    // Keys are matched by their FoldIniName form, so spellings that fold alike are one key.
    std::optional<std::string> value(std::string_view key) const {
      const auto it = keyAt_.find(FoldIniName(key));
      if (it == keyAt_.end()) return std::nullopt;
      return values_[it->second];
    }
    bool holdsValue(const std::string& value) const { return valueSet_.contains(value); }
    void add(std::string key, std::string value) {
      // The key is trimmed and folded before indexing. With a repeated key, try_emplace keeps the
      // index of its first value.
      keyAt_.try_emplace(FoldIniName(TrimIniBlanks(key)), values_.size());
      valueSet_.insert(value);
      values_.push_back(std::move(value));
      // The key is kept as given, untrimmed, as the starting point freeKey hands to NextFreeName.
      last_ = std::move(key);
    }
    // The incoming key when it is free, else the next free one.
    std::string freeKey(const std::string& wanted) const {
      if (!value(wanted)) return wanted;
      // When the wanted key is taken, NextFreeName starts from the last key added and tests
      // candidates against the folded index.
      return NextFreeName(
          last_, [this](std::string_view name) { return keyAt_.contains(FoldIniName(name)); });
    }

   private:
    std::vector<std::string> values_;
    std::unordered_map<std::string, size_t> keyAt_;
    std::unordered_set<std::string> valueSet_;
    std::string last_;
  };

  PendingFile(const ProgramFolder& folder, std::string_view file)
      : store_(IniStore::Shared()), path_(folder.Path(file)), names_(store_.sections(path_)) {
    for (const std::string& name : names_) known_.insert(FoldIniName(name));
  }

  const std::vector<std::string>& sectionNames() const { return names_; }

  Section& section(std::string_view name) {
    // Sections are keyed by folded name and filled lazily on first request. Only a section already
    // in the file is read from the store; a new one starts empty.
    auto [it, added] = sections_.try_emplace(FoldIniName(name));
    if (added && known_.contains(it->first)) {
      for (std::string& key : store_.keys(path_, name)) {
        std::string value = store_.value(path_, name, key).value_or("");
        it->second.add(std::move(key), std::move(value));
      }
    }
    return it->second;
  }

  bool hasSection(std::string_view name) const { return known_.contains(FoldIniName(name)); }
  // The incoming section name when it is free, else the next free one.
  std::string freeSection(const std::string& wanted, std::string_view prefix) const {
    if (!hasSection(wanted)) return wanted;
    // The search starts from the last section name in file order, with `prefix` passed on (for
    // example "group" for groups).
    return NextFreeName(
        names_.empty() ? std::string() : names_.back(),
        [this](std::string_view name) { return known_.contains(FoldIniName(name)); }, prefix);
  }

  // `value` as a read should give it back.
  void add(const std::string& sectionName, const std::string& key, const std::string& value,
           std::string stored) {
    // The in-memory section is updated at once, so a later record in the same merge sees this one
    // as held.
    section(sectionName).add(key, value);
    if (known_.insert(FoldIniName(sectionName)).second) names_.push_back(sectionName);
    // entries_ keeps the stored form for writing, while the section keeps the read form used for
    // duplicate checks.
    entries_.push_back({sectionName, key, std::move(stored)});
  }
  void add(const std::string& sectionName, const std::string& key, const std::string& value) {
    add(sectionName, key, value, StoredIniValue(value));
  }

  bool changes() const { return !entries_.empty(); }
  // All queued entries go to the store in one append. A file with nothing queued counts as success
  // and is not touched.
  bool commit() { return entries_.empty() || store_.append(path_, entries_); }
  const std::string& path() const { return path_; }

 private:
  IniStore& store_;
  std::string path_;
  std::vector<std::string> names_;
  std::unordered_set<std::string> known_;
  std::unordered_map<std::string, Section> sections_;
  std::vector<IniEntry> entries_;
};

// A file's bytes before the merge, so a merge that cannot finish leaves every
// file as it was: each write is atomic, the run of writes is made so too.
struct Snapshot {
  std::string fsPath;  // where the merge writes: the reader's copy, when there is a reader's folder
  bool existed = false;
  std::string bytes;

  explicit Snapshot(const std::string& programPath) : fsPath(WritablePath(programPath)) {
    // existed records whether the file could be read, and decides between rewriting its bytes and
    // removing it on restore.
    existed = ReadWholeFile(fsPath, bytes);
  }
  void restore() const {
    if (existed) {
      WriteFileAtomic(fsPath, bytes);
    } else {
      // The file was not there before the merge, so undoing removes it. The results of restoring
      // are not checked.
      std::remove(fsPath.c_str());
    }
  }
};

bool NamesAVerseOrHadith(const ProgramFolder& folder, std::string_view item) {
  // An item starting with '*' names a hadith: the rest is its key, and it exists when its hadno
  // value is non-empty. Any other item must be a verse key.
  if (!item.starts_with('*')) return IsVerseKey(item);
  return !ReadHadithValue(folder, item.substr(1), "hadno").value_or("").empty();
}

std::string JoinVerses(const std::vector<std::string>& verses) {
  // An empty list is written as "0", matching the "0" a held group without a verse value is read
  // as, so the two compare equal.
  if (verses.empty()) return "0";
  std::string list;
  for (const std::string& verse : verses) list += (list.empty() ? "" : ",") + verse;
  return list;
}

// A record kept one to a section (floats, groups, links), with what makes it
// the same record as another whatever its section is called.
struct SectionRecord {
  std::string identity;
  std::string section;
  std::vector<std::pair<std::string, std::string>> fields;
};

// Adds each record not held already under a free section name.
ImportCount MergeSectionRecords(
    PendingFile& file, std::string kind, std::string_view prefix,
    const std::function<std::string(const PendingFile::Section&)>& heldIdentity,
    const std::vector<SectionRecord>& incoming) {
  ImportCount count{std::move(kind)};
  std::unordered_set<std::string> held;
  // Every held section is loaded to compute its identity, once per merge of a kind.
  for (const std::string& name : file.sectionNames()) held.insert(heldIdentity(file.section(name)));
  for (const SectionRecord& record : incoming) {
    // Inserting each incoming identity also catches two equal records within the same import.
    if (!held.insert(record.identity).second) {
      ++count.duplicates;
      continue;
    }
    const std::string name = file.freeSection(record.section, prefix);
    for (const auto& [key, value] : record.fields) file.add(name, key, value);
    ++count.added;
  }
  return count;
}

std::string PairId(std::string_view a, std::string_view b) {
  // The '\0' separator keeps ("ab", "c") and ("a", "bc") apart.
  return std::string(a) + '\0' + std::string(b);
}

}  // namespace

std::string ImportReport::text() const {
  std::string out;
  if (!error.empty()) out += error + "\n";
  for (const ImportCount& count : counts)
    out += count.kind + ": " + std::to_string(count.added) + " added, " +
           std::to_string(count.duplicates) + " skipped as duplicate\n";
  for (const std::string& remark : remarks) out += remark + "\n";
  return out;
}

ImportReport MergeRecords(const ProgramFolder& folder, const RecordsSet& set) {
  ImportReport report;
  // Every file is read and written under its lock, taken in one order, so a
  // window or another import writing at the same time loses nothing.
  const IniFileLock locks[] = {
      IniFileLock(folder.Path(kBookmarkFile)),     IniFileLock(folder.Path(kFloatFile)),
      IniFileLock(folder.Path(kGroupFile)),        IniFileLock(folder.Path(kNotesFile)),
      IniFileLock(folder.Path(kSavedLookupsFile)), IniFileLock(folder.Path(kSavedResultsFile)),
      IniFileLock(folder.Path(kLinkFile)),         IniFileLock(folder.Path(kCorrectionFile)),
      IniFileLock(folder.Path(kSettingsFile))};
  // A tag of an item this folder does not hold could never be shown or opened.
  for (size_t i = 0; i < set.tags.size(); ++i) {
    if (NamesAVerseOrHadith(folder, set.tags[i].item)) continue;
    // The checks run before any file is loaded. One bad item rejects the whole import and names
    // its index, as in "tags[2].item".
    report.error = "tags[" + std::to_string(i) + "].item " + set.tags[i].item +
                   " names no verse or hadith of this folder; nothing was imported.";
    return report;
  }
  for (size_t i = 0; i < set.corrections.size(); ++i) {
    if (NamesAVerseOrHadith(folder, set.corrections[i].item)) continue;
    report.error = "corrections[" + std::to_string(i) + "].item " + set.corrections[i].item +
                   " names no hadith of this folder; nothing was imported.";
    return report;
  }

  PendingFile tagFile(folder, kBookmarkFile);
  ImportCount tags{"tags"};
  for (const RecordsSet::Tag& tag : set.tags) {
    PendingFile::Section& section = tagFile.section(tag.item);
    // A tag is a duplicate when the same value is anywhere in the item's section, whatever its
    // key.
    if (section.holdsValue(tag.value)) {
      ++tags.duplicates;
      continue;
    }
    // The incoming key is kept when free; otherwise the next free key after the section's last one
    // is used.
    tagFile.add(tag.item, section.freeKey(tag.key), tag.value);
    ++tags.added;
  }

  PendingFile floatFile(folder, kFloatFile);
  std::vector<SectionRecord> incomingFloats;
  for (const RecordsSet::Float& f : set.floats)
    incomingFloats.push_back(
        {PairId(f.verse, f.topic),
         f.section,
         {{"topic", f.topic}, {"verse", f.verse}, {"date", f.date}, {"desc", f.desc}}});
  const ImportCount floats = MergeSectionRecords(
      floatFile, "floats", "",
      [](const PendingFile::Section& s) {
        return PairId(s.value("verse").value_or(""), s.value("topic").value_or(""));
      },
      incomingFloats);

  PendingFile groupFile(folder, kGroupFile);
  std::vector<SectionRecord> incomingGroups;
  for (const RecordsSet::Group& g : set.groups) {
    const std::string verses = JoinVerses(g.verses);
    incomingGroups.push_back(
        {PairId(g.name, verses), g.section, {{"name", g.name}, {"verse", verses}}});
  }
  const ImportCount groups = MergeSectionRecords(
      groupFile, "groups", "group",
      [](const PendingFile::Section& s) {
        return PairId(s.value("name").value_or(""), s.value("verse").value_or("0"));
      },
      incomingGroups);

  PendingFile noteFile(folder, kNotesFile);
  ImportCount notes{"notes"};
  for (const RecordsSet::Note& n : set.notes) {
    PendingFile::Section& section = noteFile.section(n.item);
    const std::string stored = EncodeMultilineValue(n.text);
    // Held notes are compared in the form a read returns. The incoming text is encoded and then
    // read back the same way before the check.
    const std::string read = std::string(IniValueText(stored));
    if (section.holdsValue(read)) {
      ++notes.duplicates;
      continue;
    }
    // Both forms are passed: the read form for later duplicate checks and the encoded form for
    // writing.
    noteFile.add(n.item, section.freeKey(n.key), read, stored);
    ++notes.added;
  }

  PendingFile lookupFile(folder, kSavedLookupsFile);
  ImportCount lookups{"saved lookups"};
  const std::string dict(kSavedLookupsSection);
  for (const RecordsSet::Lookup& l : set.lookups) {
    PendingFile::Section& section = lookupFile.section(dict);
    // A name held by another text gets " (2)", " (3)", ...; the same text
    // under any of those names is already here.
    std::string name = l.name;
    bool duplicate = false;
    // The loop ends at the first free name, or at a name already holding this same text.
    for (int n = 2;; ++n) {
      const std::optional<std::string> held = section.value(name);
      if (!held) break;
      if (*held == l.text) {
        duplicate = true;
        break;
      }
      const std::string suffix = " (" + std::to_string(n) + ")";
      // The name is cut so that it plus its suffix is at most 50 characters. For example, a
      // 60-character name with " (2)" keeps its first 46 characters. A name shorter than the cut
      // stays whole.
      name = l.name.substr(0, 50 - std::min<size_t>(50, suffix.size())) + suffix;
    }
    if (duplicate) {
      ++lookups.duplicates;
      continue;
    }
    if (name != l.name)
      report.remarks.push_back("The saved lookup " + l.name + " was added as " + name +
                               ", as its name holds another lookup here.");
    lookupFile.add(dict, name, l.text);
    ++lookups.added;
  }

  PendingFile searchFile(folder, kSavedResultsFile);
  ImportCount results{"saved search results"};
  const std::string search(kSavedResultsSection);
  for (const RecordsSet::SearchResult& r : set.searchResults) {
    PendingFile::Section& section = searchFile.section(search);
    // Saved search results are duplicates when the same record text is held under any key.
    if (section.holdsValue(r.record)) {
      ++results.duplicates;
      continue;
    }
    searchFile.add(search, section.freeKey(r.key), r.record);
    ++results.added;
  }

  PendingFile linkFile(folder, kLinkFile);
  // A pair of verses is one link whichever way round it was made.
  const auto linkId = [](std::string_view a, std::string_view b) {
    // For example, from "2:5" to "1:3" and from "1:3" to "2:5" give the same identity.
    return a < b ? PairId(a, b) : PairId(b, a);
  };
  std::vector<SectionRecord> incomingLinks;
  for (const VerseLink& l : set.links)
    incomingLinks.push_back(
        {linkId(l.from, l.to),
         l.section,
         {{"from", l.from}, {"to", l.to}, {"caption", l.caption}, {"date", l.date}}});
  const ImportCount links = MergeSectionRecords(
      linkFile, "verse links", "",
      [&](const PendingFile::Section& s) {
        return linkId(s.value("from").value_or(""), s.value("to").value_or(""));
      },
      incomingLinks);

  PendingFile correctionFile(folder, kCorrectionFile);
  ImportCount corrections{"hadith corrections"};
  for (const HadithCorrection& c : set.corrections) {
    const HadithParts parts = TrimmedParts(c.parts);
    // known_ includes sections added in this merge, so a second incoming correction of one hadith
    // meets the first one as held.
    if (correctionFile.hasSection(c.item)) {
      // The reader's own correction here is never replaced.
      const PendingFile::Section& held = correctionFile.section(c.item);
      auto part = [&](std::string_view key) {
        return DecodeMultilineValue(held.value(key).value_or(""));
      };
      // The held parts are decoded and compared with the trimmed incoming parts. An equal
      // correction counts as a duplicate, and a different one is only remarked on.
      if (HadithParts{part("sanad"), part("matan"), part("notes")} == parts) {
        ++corrections.duplicates;
      } else {
        report.remarks.push_back("The correction of hadith " + c.item.substr(1) +
                                 " was not taken: this folder keeps its own correction of it.");
      }
      continue;
    }
    for (auto [key, text] : {std::pair{"sanad", &parts.sanad}, std::pair{"matan", &parts.matan},
                             std::pair{"notes", &parts.notes}}) {
      const std::string stored = EncodeMultilineValue(*text);
      // Each part is queued as its read form, for comparison, and its encoded form, for writing.
      correctionFile.add(c.item, key, std::string(IniValueText(stored)), stored);
    }
    correctionFile.add(c.item, "date", c.date);
    ++corrections.added;
  }

  ImportCount mark{"system mark"};
  bool setMark = false;
  if (!set.systemMark.empty()) {
    // The mark is taken only when the folder holds none; an equal mark counts as a duplicate.
    const std::string held = SystemMark(folder);
    if (held == set.systemMark) {
      ++mark.duplicates;
    } else if (held.empty()) {
      setMark = true;
      ++mark.added;
    } else {
      report.remarks.push_back("The system mark " + set.systemMark +
                               " was not taken: this folder "
                               "keeps its own mark " +
                               held + ".");
    }
  }

  std::vector<Snapshot> written;
  // Snapshots are restored newest first. The report goes back with the error and no counts.
  auto undo = [&](const std::string& what) {
    for (auto it = written.rbegin(); it != written.rend(); ++it) it->restore();
    report.error = "Could not write " + what + "; nothing was imported.";
    return report;
  };
  for (PendingFile* file : {&tagFile, &floatFile, &groupFile, &noteFile, &lookupFile, &searchFile,
                            &linkFile, &correctionFile}) {
    if (!file->changes()) continue;
    // The snapshot is taken just before this file's commit, after earlier files were already
    // written.
    written.emplace_back(file->path());
    if (!file->commit()) return undo(file->path());
  }
  if (setMark) {
    // The settings file is snapshotted too, so a failed mark write can be undone along with the
    // files already written.
    written.emplace_back(folder.Path(kSettingsFile));
    if (!WriteSetting(folder, Setting::kBmark, set.systemMark)) return undo("the system mark");
  }
  // Counts are filled only on success, in this order, which ImportReport::text follows.
  report.counts = {tags, mark, floats, groups, notes, lookups, results, links, corrections};
  report.ok = true;
  return report;
}

ImportReport ImportRecords(const ProgramFolder& folder, const std::string& fsPath) {
  ImportReport report;
  std::string bytes;
  if (!ReadWholeFile(fsPath, bytes)) {
    report.error = "Could not read " + fsPath + ".";
    return report;
  }
  RecordsFromJsonResult parsed = RecordsFromJson(bytes);
  if (!parsed.set) {
    // The parse error is reported with the file path, and the merge is never reached.
    report.error = fsPath + ": " + parsed.error + "; nothing was imported.";
    return report;
  }
  return MergeRecords(folder, *parsed.set);
}

}  // namespace qalamora
