/*
 * Decides whether the Mushaf can be shown: the text file and the font must exist, and the layout
 * must load sound. It also builds the notice for when it cannot, naming GetCdPath's drive.
 */
#include "mushaf/mushaf_ready.h"

#include "mushaf/mushaf_files.h"
#include "storage/program_folder.h"

namespace qalamora {

std::optional<MushafLayout> LoadReadyMushaf(const ProgramFolder& folder) {
  if (!FileExists(folder.Path(kMushafTextFile)) ||
      !FileExists(folder.Path(kFontFolder) + std::string(kMushafFontName)))
    return std::nullopt;
  return LoadMushafLayout(folder);
}

Notice MushafNotReady(const ProgramFolder& folder) {
  return {"Input from CD is not available. Please insert the installation cd into your " +
              folder.GetCdPath() + " drive.",
          "Mushaf Not Ready", NoticeIcon::Exclamation};
}

}  // namespace qalamora
