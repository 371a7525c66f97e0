/*
 * Decides whether quitting needs the SmartExit dialog, builds its save caption and applies the
 * chosen option. QuitNeedsExitDialog compares the stored verse with the current key.
 * ApplyExitChoice writes the session back only for SaveAndExit.
 */
#include "quran/exit_dialog.h"

#include "quran/captions.h"
#include "quran/quran_session.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "text/string_edit.h"

namespace qalamora {

bool QuitNeedsExitDialog(const ProgramFolder& folder, std::string_view currentKey) {
  return ReadSetting(folder, Setting::kVerse) != currentKey;
}

std::string ExitSaveCaption(std::string_view currentKey) {
  // Trim drops the padding blanks of the frame caption, so "  Surah al-Baqarah 255:2  " gives
  // "Save verse Surah al-Baqarah 255:2 and Exit".
  return "Save verse " + Trim(VerseFrameCaption(currentKey)) + " and Exit";
}

ExitOutcome ApplyExitChoice(const ProgramFolder& folder, ExitChoice choice,
                            const QuranSession& session) {
  if (choice == ExitChoice::Cancel) return {false, std::nullopt};
  if (choice == ExitChoice::ExitWithoutSaving) return {true, std::nullopt};
  // Every write is tried even after one fails, because &= does not short-circuit. A single false
  // keeps the program open and returns a Critical notice.
  bool written = WriteSetting(folder, Setting::kNavJuz, session.juzMode ? "1" : "0");
  written &= WriteSetting(folder, Setting::kVerse, session.currentKey);
  written &= WriteSetting(folder, Setting::kTran, session.tran);
  written &= WriteSetting(folder, Setting::kCabhead, session.cabhead);
  if (!written)
    return {false, Notice{"Your verse could not be saved.", std::string(kExitDialogTitle),
                          NoticeIcon::Critical}};
  return {true, std::nullopt};
}

}  // namespace qalamora
