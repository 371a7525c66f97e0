#include "records/records_import.h"

#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "records/floats.h"
#include "records/groups.h"
#include "records/notes.h"
#include "records/record_keys.h"
#include "records/records_json.h"
#include "records/system_mark.h"
#include "records/tags.h"
#include "records/verse_links.h"
#include "storage/atomic_file.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"

namespace qalamora {
namespace {

// One records file as it is plus what the merge adds, written in one go.
class PendingFile {
 public:
  struct Section {
    std::vector<std::string> keys, values;
    std::optional<std::string> value(std::string_view key) const {
      const std::string folded = FoldIniName(key);
      for (size_t i = 0; i < keys.size(); ++i)
        if (FoldIniName(keys[i]) == folded) return values[i];
      return std::nullopt;
    }
  };

  PendingFile(const ProgramFolder& folder, std::string_view file)
      : store_(IniStore::Shared()), path_(folder.Path(file)), names_(store_.sections(path_)) {
    for (const std::string& name : names_) known_.insert(FoldIniName(name));
  }

  const std::vector<std::string>& sectionNames() const { return names_; }

  Section& section(std::string_view name) {
    auto [it, added] = sections_.try_emplace(FoldIniName(name));
    if (added && known_.contains(it->first)) {
      for (std::string& key : store_.keys(path_, name)) {
        it->second.values.push_back(store_.value(path_, name, key).value_or(""));
        it->second.keys.push_back(std::move(key));
      }
    }
    return it->second;
  }

  bool hasSection(std::string_view name) const { return known_.contains(FoldIniName(name)); }

  // `value` as a read should give it back.
  void add(const std::string& sectionName, const std::string& key, const std::string& value,
           std::string stored) {
    Section& s = section(sectionName);
    s.keys.push_back(key);
    s.values.push_back(value);
    if (known_.insert(FoldIniName(sectionName)).second) names_.push_back(sectionName);
    entries_.push_back({sectionName, key, std::move(stored)});
  }
  void add(const std::string& sectionName, const std::string& key, const std::string& value) {
    add(sectionName, key, value, StoredIniValue(value));
  }

  bool changes() const { return !entries_.empty(); }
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
  std::string fsPath;
  bool existed = false;
  std::string bytes;

  explicit Snapshot(const std::string& programPath) : fsPath(ToFsPath(programPath)) {
    existed = ReadWholeFile(fsPath, bytes);
  }
  void restore() const {
    if (existed) {
      WriteFileAtomic(fsPath, bytes);
    } else {
      std::remove(fsPath.c_str());
    }
  }
};

// The incoming key when it is free in the section, else the next free one.
std::string FreeKey(const PendingFile::Section& section, const std::string& wanted) {
  if (!section.value(wanted)) return wanted;
  return NextFreeName(section.keys);
}

std::string FreeSection(const PendingFile& file, const std::string& wanted,
                        std::string_view prefix) {
  if (!file.hasSection(wanted)) return wanted;
  return NextFreeName(file.sectionNames(), prefix);
}

std::string JoinVerses(const std::vector<std::string>& verses) {
  if (verses.empty()) return "0";
  std::string list;
  for (const std::string& verse : verses) list += (list.empty() ? "" : ",") + verse;
  return list;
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

  PendingFile tagFile(folder, kBookmarkFile);
  ImportCount tags{"tags"};
  for (const RecordsSet::Tag& tag : set.tags) {
    PendingFile::Section& section = tagFile.section(tag.item);
    if (std::find(section.values.begin(), section.values.end(), tag.value) !=
        section.values.end()) {
      ++tags.duplicates;
      continue;
    }
    tagFile.add(tag.item, FreeKey(section, tag.key), tag.value);
    ++tags.added;
  }

  PendingFile floatFile(folder, kFloatFile);
  ImportCount floats{"floats"};
  for (const RecordsSet::Float& f : set.floats) {
    bool duplicate = false;
    for (const std::string& name : floatFile.sectionNames()) {
      const PendingFile::Section& s = floatFile.section(name);
      if (s.value("verse").value_or("") == f.verse && s.value("topic").value_or("") == f.topic) {
        duplicate = true;
        break;
      }
    }
    if (duplicate) {
      ++floats.duplicates;
      continue;
    }
    const std::string name = FreeSection(floatFile, f.section, "");
    floatFile.add(name, "topic", f.topic);
    floatFile.add(name, "verse", f.verse);
    floatFile.add(name, "date", f.date);
    floatFile.add(name, "desc", f.desc);
    ++floats.added;
  }

  PendingFile groupFile(folder, kGroupFile);
  ImportCount groups{"groups"};
  for (const RecordsSet::Group& g : set.groups) {
    const std::string verses = JoinVerses(g.verses);
    bool duplicate = false;
    for (const std::string& name : groupFile.sectionNames()) {
      const PendingFile::Section& s = groupFile.section(name);
      if (s.value("name").value_or("") == g.name && s.value("verse").value_or("0") == verses) {
        duplicate = true;
        break;
      }
    }
    if (duplicate) {
      ++groups.duplicates;
      continue;
    }
    const std::string name = FreeSection(groupFile, g.section, "group");
    groupFile.add(name, "name", g.name);
    groupFile.add(name, "verse", verses);
    ++groups.added;
  }

  PendingFile noteFile(folder, kNotesFile);
  ImportCount notes{"notes"};
  for (const RecordsSet::Note& n : set.notes) {
    PendingFile::Section& section = noteFile.section(n.item);
    const std::string stored = EncodeNoteText(n.text);
    const std::string read = std::string(IniValueText(stored));
    if (std::find(section.values.begin(), section.values.end(), read) != section.values.end()) {
      ++notes.duplicates;
      continue;
    }
    noteFile.add(n.item, FreeKey(section, n.key), read, stored);
    ++notes.added;
  }

  PendingFile lookupFile(folder, kSavedLookupFile);
  ImportCount lookups{"saved lookups"};
  const std::string dict(kSavedLookupSection);
  for (const RecordsSet::Lookup& l : set.lookups) {
    PendingFile::Section& section = lookupFile.section(dict);
    // A name held by another text gets " (2)", " (3)", ...; the same text
    // under any of those names is already here.
    std::string name = l.name;
    bool duplicate = false;
    for (int n = 2;; ++n) {
      const std::optional<std::string> held = section.value(name);
      if (!held) break;
      if (*held == l.text) {
        duplicate = true;
        break;
      }
      const std::string suffix = " (" + std::to_string(n) + ")";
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

  PendingFile searchFile(folder, kSavedSearchFile);
  ImportCount results{"saved search results"};
  const std::string search(kSavedSearchSection);
  for (const RecordsSet::SearchResult& r : set.searchResults) {
    PendingFile::Section& section = searchFile.section(search);
    if (std::find(section.values.begin(), section.values.end(), r.record) != section.values.end()) {
      ++results.duplicates;
      continue;
    }
    searchFile.add(search, FreeKey(section, r.key), r.record);
    ++results.added;
  }

  PendingFile linkFile(folder, kLinkFile);
  ImportCount links{"verse links"};
  for (const VerseLink& l : set.links) {
    bool duplicate = false;
    for (const std::string& name : linkFile.sectionNames()) {
      const PendingFile::Section& s = linkFile.section(name);
      const VerseLink held{name, s.value("from").value_or(""), s.value("to").value_or(""), "", ""};
      if (held.joins(l.from, l.to)) {
        duplicate = true;
        break;
      }
    }
    if (duplicate) {
      ++links.duplicates;
      continue;
    }
    const std::string name = FreeSection(linkFile, l.section, "");
    linkFile.add(name, "from", l.from);
    linkFile.add(name, "to", l.to);
    linkFile.add(name, "caption", l.caption);
    linkFile.add(name, "date", l.date);
    ++links.added;
  }

  ImportCount mark{"system mark"};
  bool setMark = false;
  if (!set.systemMark.empty()) {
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
  auto undo = [&](const std::string& what) {
    for (auto it = written.rbegin(); it != written.rend(); ++it) it->restore();
    report.error = "Could not write " + what + "; nothing was imported.";
    return report;
  };
  for (PendingFile* file :
       {&tagFile, &floatFile, &groupFile, &noteFile, &lookupFile, &searchFile, &linkFile}) {
    if (!file->changes()) continue;
    written.emplace_back(file->path());
    if (!file->commit()) return undo(file->path());
  }
  if (setMark) {
    written.emplace_back(folder.Path(kSettingsFile));
    if (!folder.WriteIniValue(kSettingsFile, "execute", "bmark", set.systemMark))
      return undo("the system mark");
  }
  report.counts = {tags, mark, floats, groups, notes, lookups, results, links};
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
    report.error = fsPath + ": " + parsed.error + "; nothing was imported.";
    return report;
  }
  return MergeRecords(folder, *parsed.set);
}

}  // namespace qalamora
