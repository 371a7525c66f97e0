#pragma once
// The quit path: whether quitting needs the exit dialog, the dialog's texts,
// and what each of its three options does.
#include <optional>
#include <string>
#include <string_view>

#include "notice.h"

namespace qalamora {

class ProgramFolder;
struct QuranSession;

inline constexpr std::string_view kExitDialogTitle = "SmartExit Program";
inline constexpr std::string_view kExitDialogIntro =
    "This SmartExit help you to preserve your last verse. Select an option below and click OK when "
    "you "
    "finished. Thank you for using this software.";
inline constexpr std::string_view kExitDialogNote =
    "The program will automatically load this verse when open next time.";
inline constexpr std::string_view kExitSaveDesignCaption = "&Save my current verse and Exit.";
inline constexpr std::string_view kExitWithoutSavingCaption =
    "Do &not save my current verse and Exit.";
inline constexpr std::string_view kExitCancelCaption = "&Cancel quitting this program.";

// Quitting asks only when the current verse is not the saved one.
bool QuitNeedsExitDialog(const ProgramFolder& folder, std::string_view currentKey);

// The first option's caption: "Save verse Surah al-Baqarah 255:2 and Exit".
std::string ExitSaveCaption(std::string_view currentKey);

enum class ExitChoice { SaveAndExit, ExitWithoutSaving, Cancel };

struct ExitOutcome {
  bool endProgram = false;
  std::optional<Notice> notice;  // set when the verse could not be saved
};

// OK with `choice`: SaveAndExit writes "navjuz" (config) and "verse", "tran" and
// "cabhead" (execute); the other options write nothing. A failed write keeps
// the program running with a message, so the verse is never lost silently.
ExitOutcome ApplyExitChoice(const ProgramFolder& folder, ExitChoice choice,
                            const QuranSession& session);

}  // namespace qalamora
