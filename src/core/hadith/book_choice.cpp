#include "hadith/book_choice.h"

#include "hadith/hadith_store.h"
#include "storage/cinifile.h"
#include "storage/program_folder.h"
#include "text/before_after.h"

namespace qalamora {

std::vector<BookChoice> LoadKitabs(const ProgramFolder& folder) {
  cInifile ini;
  ini.path = folder.Path(kBookListFile);
  std::vector<std::string> sections;
  int count = 0;
  ini.EnumerateAllSections(sections, count);
  std::vector<BookChoice> choices;
  for (int i = 1; i <= count; ++i)
    choices.push_back({"book_" + sections[i],
                       folder.ReadIniValue(kBookListFile, sections[i], "kitab"),
                       folder.ReadIniValue(kBookListFile, sections[i], "inuse") == "1"});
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
