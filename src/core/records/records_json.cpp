/*
 * Converts a RecordsSet to the portable JSON records file and back. On export every record kind
 * becomes a list, always written even when empty, and each item also gets a "reference" built from
 * the folder's hadith library or from the verse key. On import a single Reader walks each list in
 * a fixed order and stops at the first fault, leaving in its error the place in the form
 * "tags[2].item". Text is converted between the stored Windows-1256 bytes and UTF-8, and names are
 * checked against what an INI section or key can hold. No set is returned when any fault is found.
 */
#include "records/records_json.h"

#include "hadith/hadith_store.h"
#include "quran/surah_table.h"
#include "quran/verse_key.h"
#include "records/json_value.h"
#include "text/number_rules.h"
#include "text/windows1256.h"

namespace qalamora {
namespace {

// Every text written passes through here, which mirrors the Utf8ToWindows1256 call in Reader::text
// on the way back in.
JsonValue Text(std::string_view bytes) { return JsonValue::String(Windows1256ToUtf8(bytes)); }

// "255:2" for a verse key, book ":" printed number for "*" and a hadith key.
std::string Reference(const ProgramFolder& folder, std::string_view item) {
  // An item starting with "*" is a hadith key. The printed number comes from the library's "hadno"
  // value, and a hadith without one gets no reference.
  if (item.starts_with('*')) {
    const std::string hadithKey(item.substr(1));
    const std::string hadno = GetHadithValue(folder, hadithKey, "hadno");
    if (hadno.empty()) return "";
    return SplitHadithKey(hadithKey).book + ":" + hadno;
  }
  // A verse item is surah "_" verse, and the reference reverses the order: "2_255" gives surah 2,
  // verse 255 and the reference "255:2". A missing "_", a non-number or a part below 1 yields "",
  // so SetItem leaves the reference out.
  const size_t bar = item.find('_');
  if (bar == std::string_view::npos) return "";
  const int surah = WholeNumber(item.substr(0, bar)).value_or(-1),
            verse = WholeNumber(item.substr(bar + 1)).value_or(-1);
  if (surah < 1 || verse < 1) return "";
  return std::to_string(verse) + ":" + std::to_string(surah);
}

// The raw item is what import reads back. RecordsFromJson never reads "reference", so that member
// is only for a person reading the file.
void SetItem(JsonValue& record, const ProgramFolder& folder, std::string_view item) {
  record.set("item", Text(item));
  if (std::string reference = Reference(folder, item); !reference.empty())
    record.set("reference", JsonValue::String(std::move(reference)));
}

// Reads a JSON document into a set, stopping at the first fault.
class Reader {
 public:
  // Holds the message of the first fault. Each check returns false after setting it, so checks
  // chain with || and stop at the first failure.
  std::string error;

  // A missing or null list reads as empty through a function-static vector, so the pointer stays
  // valid after return. Any other kind that is not a list fails.
  bool array(const JsonValue& root, std::string_view name, const std::vector<JsonValue>*& out) {
    static const std::vector<JsonValue> kNone;
    const JsonValue* v = root.find(name);
    if (!v || v->kind() == JsonValue::Kind::Null) {
      out = &kNone;
      return true;
    }
    if (v->kind() != JsonValue::Kind::Array) return fail(std::string(name), "is not a list");
    out = &v->items();
    return true;
  }

  // A string member in the program's code page.
  bool text(const JsonValue& record, const std::string& place, std::string_view name,
            std::string& out, bool required = true) {
    const std::string where = place + "." + std::string(name);
    const JsonValue* v = record.find(name);
    // A missing optional member clears `out`, so it reads as empty text rather than keeping an
    // earlier value.
    if (!v) {
      if (required) return fail(where, "is missing");
      out.clear();
      return true;
    }
    if (!v->isString()) return fail(where, "is not a text");
    // A character with no Windows-1256 byte fails the read rather than being altered.
    std::optional<std::string> bytes = Utf8ToWindows1256(v->text());
    if (!bytes) return fail(where, "holds a character the program's code page cannot hold");
    out = std::move(*bytes);
    return true;
  }

  // A section or key name as the INI format can hold it.
  bool name(const JsonValue& record, const std::string& place, std::string_view member,
            std::string& out, bool section) {
    // Names become INI section or key names. Line breaks would split the line. A section name
    // cannot hold "]", which closes a header. A key cannot hold "=", which ends the key, nor begin
    // with "[" or ";", which would turn the line into a header or a comment.
    if (!text(record, place, member, out)) return false;
    const std::string where = place + "." + std::string(member);
    if (out.empty()) return fail(where, "is empty");
    for (char c : out)
      if (c == '\r' || c == '\n' || c == '\0') return fail(where, "holds a line break");
    if (out.front() == ' ' || out.back() == ' ' || out.front() == '\t' || out.back() == '\t')
      return fail(where, "begins or ends with a blank");
    if (section && out.find(']') != std::string::npos) return fail(where, "holds \"]\"");
    if (!section &&
        (out.find('=') != std::string::npos || out.front() == '[' || out.front() == ';'))
      return fail(where, "holds \"=\" or begins with \"[\" or \";\"");
    return true;
  }

  // Values are stored on one INI line, so a line break or NUL inside one is refused.
  bool oneLine(const std::string& place, std::string_view member, const std::string& value) {
    for (char c : value)
      if (c == '\r' || c == '\n' || c == '\0')
        return fail(place + "." + std::string(member), "holds a line break");
    return true;
  }

  bool object(const JsonValue& v, const std::string& place) {
    if (v.kind() != JsonValue::Kind::Object) return fail(place, "is not an object");
    return true;
  }

  bool fail(const std::string& place, std::string_view what) {
    error = place + " " + std::string(what);
    return false;
  }
};

// Place("tags", 2) gives "tags[2]"; nested places are joined with ".", as in
// "groups[0].verses[3]".
std::string Place(std::string_view list, size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

}  // namespace

// Lists are written in the same order RecordsFromJson reads them, and systemMark is written as
// null when no mark is set.
std::string RecordsToJson(const ProgramFolder& folder, const RecordsSet& set) {
  JsonValue root = JsonValue::Object();
  root.set("format", JsonValue::String(std::string(kRecordsFormat)));
  root.set("version", JsonValue::Number(1));
  JsonValue& tags = root.set("tags", JsonValue::Array());
  for (const RecordsSet::Tag& tag : set.tags) {
    JsonValue& record = tags.push(JsonValue::Object());
    SetItem(record, folder, tag.item);
    record.set("key", Text(tag.key));
    // The stored value is split at the first "@". For "Mercy@x" the caption is "Mercy" and the
    // date is "x". A value without "@" gets no date member, which makes import rebuild it without
    // "@".
    const size_t at = tag.value.find('@');
    record.set("caption", Text(std::string_view(tag.value).substr(0, at)));
    if (at != std::string::npos) record.set("date", Text(tag.value.substr(at + 1)));
  }
  if (set.systemMark.empty()) {
    root.set("systemMark", JsonValue());
  } else {
    SetItem(root.set("systemMark", JsonValue::Object()), folder, set.systemMark);
  }
  JsonValue& floats = root.set("floats", JsonValue::Array());
  for (const RecordsSet::Float& f : set.floats) {
    JsonValue& record = floats.push(JsonValue::Object());
    record.set("section", Text(f.section));
    record.set("topic", Text(f.topic));
    SetItem(record, folder, f.verse);
    record.set("date", Text(f.date));
    record.set("desc", Text(f.desc));
  }
  JsonValue& groups = root.set("groups", JsonValue::Array());
  for (const RecordsSet::Group& g : set.groups) {
    JsonValue& record = groups.push(JsonValue::Object());
    record.set("section", Text(g.section));
    record.set("name", Text(g.name));
    // Each verse of a group becomes an object of its own, so it carries its own reference.
    JsonValue& verses = record.set("verses", JsonValue::Array());
    for (const std::string& verse : g.verses)
      SetItem(verses.push(JsonValue::Object()), folder, verse);
  }
  JsonValue& notes = root.set("notes", JsonValue::Array());
  for (const RecordsSet::Note& n : set.notes) {
    JsonValue& record = notes.push(JsonValue::Object());
    SetItem(record, folder, n.item);
    record.set("key", Text(n.key));
    record.set("text", Text(n.text));
  }
  JsonValue& lookups = root.set("lookups", JsonValue::Array());
  for (const RecordsSet::Lookup& l : set.lookups) {
    JsonValue& record = lookups.push(JsonValue::Object());
    record.set("name", Text(l.name));
    record.set("text", Text(l.text));
  }
  JsonValue& results = root.set("searchResults", JsonValue::Array());
  for (const RecordsSet::SearchResult& r : set.searchResults) {
    JsonValue& record = results.push(JsonValue::Object());
    record.set("key", Text(r.key));
    record.set("record", Text(r.record));
  }
  JsonValue& links = root.set("links", JsonValue::Array());
  for (const VerseLink& l : set.links) {
    JsonValue& record = links.push(JsonValue::Object());
    record.set("section", Text(l.section));
    // Both ends of a link are item objects, so each gets a reference.
    SetItem(record.set("from", JsonValue::Object()), folder, l.from);
    SetItem(record.set("to", JsonValue::Object()), folder, l.to);
    record.set("caption", Text(l.caption));
    record.set("date", Text(l.date));
  }
  JsonValue& corrections = root.set("corrections", JsonValue::Array());
  for (const HadithCorrection& c : set.corrections) {
    JsonValue& record = corrections.push(JsonValue::Object());
    SetItem(record, folder, c.item);
    record.set("sanad", Text(c.parts.sanad));
    record.set("matan", Text(c.parts.matan));
    record.set("notes", Text(c.parts.notes));
    record.set("date", Text(c.date));
  }
  return WriteJson(root);
}

RecordsFromJsonResult RecordsFromJson(std::string_view json) {
  JsonParse parsed = ParseJson(json);
  // A syntax fault returns the parser's message unchanged.
  if (!parsed.value) return {std::nullopt, parsed.error};
  const JsonValue& root = *parsed.value;
  Reader r;
  // Wraps the Reader's current error in a result that has no set.
  auto failed = [&] { return RecordsFromJsonResult{std::nullopt, r.error}; };
  if (!r.object(root, "the file")) return failed();
  const JsonValue* format = root.find("format");
  // The format must match exactly, and the version must be a number whose text is "1".
  if (!format || !format->isString() || format->text() != kRecordsFormat)
    return {std::nullopt, "format is not \"qalamora-records\""};
  const JsonValue* version = root.find("version");
  if (!version || version->kind() != JsonValue::Kind::Number || version->text() != "1")
    return {std::nullopt, "version is not 1"};

  RecordsSet set;
  const std::vector<JsonValue>* list = nullptr;
  if (!r.array(root, "tags", list)) return failed();
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string place = Place("tags", i);
    const JsonValue& v = (*list)[i];
    RecordsSet::Tag tag;
    std::string caption, date;
    // The item is checked as a section name and the key as a key name. The caption is required and
    // the date is optional.
    if (!r.object(v, place) || !r.name(v, place, "item", tag.item, true) ||
        !r.name(v, place, "key", tag.key, false) || !r.text(v, place, "caption", caption) ||
        !r.text(v, place, "date", date, false) || !r.oneLine(place, "caption", caption) ||
        !r.oneLine(place, "date", date))
      return failed();
    // The value is split at its first "@", so caption "a@b" with date "c" would be stored as
    // "a@b@c" and read back as caption "a", date "b@c".
    if (caption.find('@') != std::string::npos) {
      r.fail(place + ".caption", "holds \"@\"");
      return failed();
    }
    // The folder window names a tag by item "#" key.
    if (tag.key.find('#') != std::string::npos) {
      r.fail(place + ".key", "holds \"#\"");
      return failed();
    }
    // Whether the date member is present, not what it holds, decides the "@". An empty date gives
    // "caption@", the same value an export of "caption@" came from.
    tag.value = v.find("date") ? caption + "@" + date : caption;
    set.tags.push_back(std::move(tag));
  }
  // An absent or null systemMark leaves set.systemMark empty, which means no mark.
  if (const JsonValue* mark = root.find("systemMark");
      mark && mark->kind() != JsonValue::Kind::Null) {
    if (!r.object(*mark, "systemMark") ||
        !r.name(*mark, "systemMark", "item", set.systemMark, true))
      return failed();
  }
  if (!r.array(root, "floats", list)) return failed();
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string place = Place("floats", i);
    const JsonValue& v = (*list)[i];
    RecordsSet::Float f;
    // Section and item must be section names, and topic is required. Date and desc may be missing
    // and read as empty, but any of the three must stay on one line.
    if (!r.object(v, place) || !r.name(v, place, "section", f.section, true) ||
        !r.name(v, place, "item", f.verse, true) || !r.text(v, place, "topic", f.topic) ||
        !r.text(v, place, "date", f.date, false) || !r.text(v, place, "desc", f.desc, false) ||
        !r.oneLine(place, "topic", f.topic) || !r.oneLine(place, "date", f.date) ||
        !r.oneLine(place, "desc", f.desc))
      return failed();
    set.floats.push_back(std::move(f));
  }
  if (!r.array(root, "groups", list)) return failed();
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string place = Place("groups", i);
    const JsonValue& v = (*list)[i];
    RecordsSet::Group g;
    const std::vector<JsonValue>* verses = nullptr;
    // A group's verses list may be missing or null and then reads as empty, but the section name
    // and the one-line name are required.
    if (!r.object(v, place) || !r.name(v, place, "section", g.section, true) ||
        !r.text(v, place, "name", g.name) || !r.oneLine(place, "name", g.name) ||
        !r.array(v, "verses", verses))
      return failed();
    for (size_t j = 0; j < verses->size(); ++j) {
      // Places nest, as in "groups[1].verses[0]".
      const std::string versePlace = place + "." + Place("verses", j);
      std::string verse;
      if (!r.object((*verses)[j], versePlace) ||
          !r.name((*verses)[j], versePlace, "item", verse, true))
        return failed();
      if (verse.find(',') != std::string::npos) {
        r.fail(versePlace + ".item", "holds \",\"");
        return failed();
      }
      g.verses.push_back(std::move(verse));
    }
    set.groups.push_back(std::move(g));
  }
  if (!r.array(root, "notes", list)) return failed();
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string place = Place("notes", i);
    const JsonValue& v = (*list)[i];
    RecordsSet::Note n;
    // Unlike the other texts, a note's text is not checked for line breaks here.
    if (!r.object(v, place) || !r.name(v, place, "item", n.item, true) ||
        !r.name(v, place, "key", n.key, false) || !r.text(v, place, "text", n.text))
      return failed();
    set.notes.push_back(std::move(n));
  }
  if (!r.array(root, "lookups", list)) return failed();
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string place = Place("lookups", i);
    const JsonValue& v = (*list)[i];
    RecordsSet::Lookup l;
    // A lookup name is checked as a key name, and its text must stay on one line.
    if (!r.object(v, place) || !r.name(v, place, "name", l.name, false) ||
        !r.text(v, place, "text", l.text) || !r.oneLine(place, "text", l.text))
      return failed();
    set.lookups.push_back(std::move(l));
  }
  if (!r.array(root, "searchResults", list)) return failed();
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string place = Place("searchResults", i);
    const JsonValue& v = (*list)[i];
    RecordsSet::SearchResult s;
    // The key of a search result is checked as a key name, and its record must stay on one line.
    if (!r.object(v, place) || !r.name(v, place, "key", s.key, false) ||
        !r.text(v, place, "record", s.record) || !r.oneLine(place, "record", s.record))
      return failed();
    set.searchResults.push_back(std::move(s));
  }
  if (!r.array(root, "links", list)) return failed();
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string place = Place("links", i);
    const JsonValue& v = (*list)[i];
    VerseLink l;
    if (!r.object(v, place) || !r.name(v, place, "section", l.section, true) ||
        !r.text(v, place, "caption", l.caption, false) ||
        !r.text(v, place, "date", l.date, false) || !r.oneLine(place, "caption", l.caption) ||
        !r.oneLine(place, "date", l.date))
      return failed();
    // Loops over both ends with a pointer to the member each one fills. Each end must be an object
    // whose item is a valid verse key.
    for (auto [end, key] : {std::pair{"from", &l.from}, std::pair{"to", &l.to}}) {
      const std::string endPlace = place + "." + end;
      const JsonValue* object = v.find(end);
      if (!object) {
        r.fail(endPlace, "is missing");
        return failed();
      }
      if (!r.object(*object, endPlace) || !r.name(*object, endPlace, "item", *key, true))
        return failed();
      if (!IsVerseKey(*key)) {
        r.fail(endPlace + ".item", "is not a verse key");
        return failed();
      }
    }
    // The two ends are compared after both are read, so a link from a verse to itself is refused.
    if (l.from == l.to) {
      r.fail(place, "links a verse with itself");
      return failed();
    }
    set.links.push_back(std::move(l));
  }
  // Files written before corrections were kept have none.
  if (!r.array(root, "corrections", list)) return failed();
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string place = Place("corrections", i);
    const JsonValue& v = (*list)[i];
    HadithCorrection c;
    if (!r.object(v, place) || !r.name(v, place, "item", c.item, true) ||
        !r.text(v, place, "sanad", c.parts.sanad, false) ||
        !r.text(v, place, "matan", c.parts.matan, false) ||
        !r.text(v, place, "notes", c.parts.notes, false) ||
        !r.text(v, place, "date", c.date, false) || !r.oneLine(place, "date", c.date))
      return failed();
    // A correction must belong to a hadith item, meaning one starting with "*" as Reference treats
    // it.
    if (!c.item.starts_with('*')) {
      r.fail(place + ".item", "is not a hadith");
      return failed();
    }
    // A correction whose sanad, matan and notes all trim to nothing is refused.
    if (TrimmedParts(c.parts).empty()) {
      r.fail(place, "holds no text");
      return failed();
    }
    set.corrections.push_back(std::move(c));
  }
  // An empty error goes with a present set.
  return {std::move(set), ""};
}

}  // namespace qalamora
