#include "hadith/book_choice.h"

#include "hadith/hadith_store.h"
#include "storage/program_folder.h"
#include "text/before_after.h"

namespace qalamora {

std::vector<BookChoice> LoadKitabs(const ProgramFolder& folder) {
  std::vector<BookChoice> choices;
  for (const std::string& book : folder.IniSections(kBookListFile))
    choices.push_back({"book_" + book, folder.ReadIniValue(kBookListFile, book, "kitab"),
                       folder.ReadIniValue(kBookListFile, book, "inuse") == "1"});
  return choices;
}

bool SaveBookChoice(const ProgramFolder& folder, const std::vector<BookChoice>& choices) {
  bool saved = true;
  for (const BookChoice& choice : choices)
    saved = folder.WriteIniValue(kBookListFile, GetAfter(choice.key, "_"), "inuse",
                                 choice.checked ? "1" : "0") &&
            saved;
  return saved;
}

}  // namespace qalamora
