/*
 * Reads and writes the `inuse` flag of each book section in the book list file, turning sections
 * into keyed check items and back.
 */
#include "hadith/book_choice.h"

#include "hadith/hadith_store.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "text/before_after.h"

namespace qalamora {

std::vector<BookChoice> LoadKitabs(const ProgramFolder& folder) {
  std::vector<BookChoice> choices;
  for (const std::string& book : IniSections(folder, kBookListFile))
    choices.push_back({"book_" + book, ReadIniValue(folder, kBookListFile, book, "kitab"),
                       ReadIniValue(folder, kBookListFile, book, "inuse") == "1"});
  return choices;
}

bool SaveBookChoice(const ProgramFolder& folder, const std::vector<BookChoice>& choices) {
  bool saved = true;
  for (const BookChoice& choice : choices)
    saved = WriteIniValue(folder, kBookListFile, GetAfter(choice.key, "_"), "inuse",
                          choice.checked ? "1" : "0") &&
            saved;
  return saved;
}

}  // namespace qalamora
