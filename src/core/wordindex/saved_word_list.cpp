/*
 * Keeps the reader's saved word list in the mujam save file. SaveListMujam adds a word argument
 * under a free numbered key of a section, and ReadSavedWords reads a section back in file order.
 * For each saved entry it splits the argument into key and group and looks up the word list form:
 * the group names the section of the word file and the key its entry.
 */
#include "wordindex/saved_word_list.h"

#include "storage/file_lock.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "wordindex/verse_list.h"
#include "wordindex/word_index_files.h"

namespace qalamora {
Notice SaveListMujam(const ProgramFolder& folder, std::string_view entry,
                     std::string_view section) {
  // The lock is held across the duplicate scan, the choice of key and the write, so all three see
  // one state of the file.
  const IniFileLock lock(folder.Path(kMujamSaveFile));
  const std::vector<std::string> keys = IniKeys(folder, kMujamSaveFile, section);
  for (const std::string& key : keys)
    if (ReadIniValue(folder, kMujamSaveFile, section, key) == entry) return kMujamAlreadySaved;
  // Keys "1", "2" and "4" give a count of 3, so the search starts at 4, finds it taken and writes
  // under "5".
  size_t number = keys.size() + 1;
  while (IniKeyExists(folder, kMujamSaveFile, section, std::to_string(number))) ++number;
  if (!WriteIniValue(folder, kMujamSaveFile, section, std::to_string(number), entry))
    return kMujamSaveFailed;
  return kMujamSaved;
}

std::vector<SavedWord> ReadSavedWords(const ProgramFolder& folder, std::string_view section) {
  std::vector<SavedWord> words;
  for (const std::string& key : IniKeys(folder, kMujamSaveFile, section)) {
    std::string argument = ReadIniValue(folder, kMujamSaveFile, section, key);
    // An emptied entry is dropped here rather than looked up with an empty argument.
    if (argument.empty()) continue;
    const WordArgument parts = SplitWordArgument(argument);
    std::string word = ReadIniValue(folder, kMujamWordFile, parts.group, parts.key);
    words.push_back({key, std::move(argument), std::move(word)});
  }
  return words;
}

}  // namespace qalamora
