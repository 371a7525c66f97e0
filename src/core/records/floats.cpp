/*
 * Stores floats as numbered INI sections, each holding topic, verse, date and desc keys. FloatSave
 * checks the topic and description before taking the file lock. Under the lock it refuses a verse
 * already floated with the same topic, then writes the four keys under the next free section name
 * in one append. DeleteFloat removes a section only while it still names the expected verse.
 * AllFloats reads without the lock.
 */
#include "records/floats.h"

#include "storage/file_lock.h"
#include "storage/ini_document.h"
#include "storage/ini_store.h"
#include "storage/ini_writer.h"
#include "storage/program_folder.h"
#include "storage/record_keys.h"

namespace qalamora {
namespace {
constexpr std::string_view kTitle = "Float Linkage";
}

std::vector<StoredFloat> AllFloats(const ProgramFolder& folder) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kFloatFile);
  std::vector<StoredFloat> floats;
  for (const std::string& section : store.sections(path)) {
    // An absent key reads as an empty string, so a section missing a key still yields a float.
    auto field = [&](std::string_view key) { return store.value(path, section, key).value_or(""); };
    floats.push_back({section, field("topic"), field("verse"), field("date"), field("desc")});
  }
  return floats;
}

Notice FloatQuestion(std::string_view caption) {
  return {"Are you sure to float verse " + std::string(caption) +
              " for linkage?\n\nFloating let you easily make this verse as link master for other "
              "verses. See Help File for more information.",
          std::string(kTitle), NoticeIcon::Question};
}

FloatResult FloatSave(const ProgramFolder& folder, std::string_view verseKey,
                      std::string_view caption, std::string_view topic, std::string_view desc,
                      std::string_view date) {
  // The caption trimmed of INI blanks is used only inside the messages.
  const std::string shown(TrimIniBlanks(caption));
  // A float is found again by its topic: one without any cannot be.
  if (TrimIniBlanks(topic).empty())
    return {false,
            {"Please give the float a topic.", std::string(kTitle), NoticeIcon::Information}};
  // Each check carries its field's name, so the message tells whether the topic or the description
  // holds what the file cannot store.
  for (auto [text, what] : {std::pair{topic, "The topic"}, std::pair{desc, "The description"}})
    if (auto problem = OneLineTextProblem(text, what))
      return {false, {*problem, std::string(kTitle), NoticeIcon::Exclamation}};
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kFloatFile);
  // The lock covers the duplicate scan, the section-name choice and the append, so two saves
  // cannot both pass the check or pick the same name.
  const IniFileLock lock(path);
  const std::vector<std::string> sections = store.sections(path);
  for (const std::string& section : sections) {
    // A duplicate needs both the same verse and the same topic, so one verse may be floated under
    // several topics.
    if (store.value(path, section, "verse").value_or("") == verseKey &&
        store.value(path, section, "topic").value_or("") == topic)
      return {false,
              {"Sorry, verse " + shown + " with topic '" + std::string(topic) +
                   "' was already floated.",
               std::string(kTitle), NoticeIcon::Information}};
  }
  const std::string section = NextFreeName(sections);
  // The verse key is written as given, while topic, date and desc go through StoredIniValue first.
  // All four keys go in a single append call.
  const bool written = store.append(path, {{section, "topic", StoredIniValue(topic)},
                                           {section, "verse", std::string(verseKey)},
                                           {section, "date", StoredIniValue(date)},
                                           {section, "desc", StoredIniValue(desc)}});
  // A failed append returns saved false with an error notice.
  if (!written)
    return {false,
            {"Sorry, floating operation failed.", "Error Floating", NoticeIcon::Exclamation}};
  return {
      true,
      {"The " + shown + " with topic '" + std::string(topic) + "' has been floated for linkage.",
       std::string(kTitle), NoticeIcon::Information}};
}

bool DeleteFloat(const ProgramFolder& folder, std::string_view section, std::string_view verseKey) {
  IniStore& store = IniStore::Shared();
  const std::string path = folder.Path(kFloatFile);
  const IniFileLock lock(path);
  // The optional is compared with verseKey, so a missing section or missing verse key never
  // matches and nothing is removed.
  if (store.value(path, section, "verse") != verseKey) return false;
  return store.removeSection(path, section);
}

}  // namespace qalamora
