// qalamora-data: builds and checks the program folder's shipped content, and
// imports texts and hadith books into it.
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "common/content_steps.h"
#include "common/data_context.h"
#include "hadith/import_hadith_command.h"
#include "mushaf/mushaf_step.h"
#include "pictures/verse_pictures.h"
#include "texts/build_texts.h"
#include "texts/import_translation.h"
#include "texts/verify_texts.h"
#include "word_index/word_index_step.h"

namespace qalamora::data {
namespace {

// Build steps in order. Each writes shipped content only, never the reader's records.
const std::vector<std::pair<const char*, DataStep>> kBuildSteps = {
    {"verse texts, translations and juz table", StepVerseTexts},
    {"settings file", StepSettingsFile},
    {"verse pictures", BuildVersePictures},
    {"word index", BuildWordIndexFiles},  // reads qur_a and qurc
    {"Mushaf pages", BuildMushaf},
    {"fixed pages", BuildFixedPages},
    {"start-up picture", BuildStartupPicture},
    {"help pages", BuildHelpPages},
    {"demonstration hadith library", BuildDemoHadithLibrary},
};

// Checks of a built folder.
const std::vector<std::pair<const char*, DataStep>> kVerifySteps = {
    {"verse texts and translations", StepCheckTexts},
    {"juz table", StepCheckJuz},
    {"verse pictures", VerifyVersePictures},
    {"word index", VerifyWordIndexFiles},
    {"fixed pages and help", VerifyFixedContent},
    {"hadith library", VerifyHadithLibrary},
    {"Mushaf pages", VerifyMushaf},
};

int RunSteps(const DataContext& ctx, const std::vector<std::pair<const char*, DataStep>>& steps) {
  bool ok = true;
  for (const auto& [name, step] : steps) {
    ctx.log << "qalamora-data: " << name << "\n" << std::flush;
    if (!step(ctx)) {
      ctx.err << "qalamora-data: " << name << " failed\n";
      ok = false;
    }
  }
  return ok ? 0 : 1;
}

std::string RepositoryPath(const char* relative) {
  // The tool is run from the build tree; the repository is given by the build.
  return std::string(QALAMORA_SOURCE_DIR) + "/" + relative;
}

}  // namespace
}  // namespace qalamora::data

int main(int argc, char** argv) {
  using namespace qalamora::data;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) {
    std::cerr
        << "usage: qalamora-data build ROOT | verify ROOT | import-translation ROOT FILE ... | "
           "import-hadith ROOT FILE.csv\n";
    return 1;
  }
  // Importers change nothing until their input has been checked.
  if (args[0] == "import-translation")
    return RunImportTranslation({args.begin() + 1, args.end()}, std::cout, std::cerr);
  std::filesystem::create_directories(args[1]);
  const DataContext ctx{std::filesystem::absolute(args[1]).lexically_normal().string(),
                        RepositoryPath("node_modules"), RepositoryPath("tools"), std::cout,
                        std::cerr};
  if (args[0] == "build") return RunSteps(ctx, kBuildSteps);
  if (args[0] == "verify") return RunSteps(ctx, kVerifySteps);
  if (args[0] == "import-hadith") {
    if (args.size() == 3) return ImportHadithCommand(ctx, args[2]);
    std::cerr << "usage: qalamora-data import-hadith ROOT FILE.csv\n";
    return 1;
  }
  std::cerr << "qalamora-data: unknown command '" << args[0] << "'\n";
  return 1;
}
