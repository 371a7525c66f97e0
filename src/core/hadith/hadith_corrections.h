#pragma once
// The reader's corrections of hadith texts: the book's files stay as they
// are, and the hadith pages show the reader's text instead. "/data/corrections.ini"
// holds one section per corrected hadith ("*" and its hadith key, as the other
// records name a hadith) with the plain parts `sanad`, `matan` and `notes`
// (line breaks kept as storage/multiline_value.h keeps them) and the `date` of the correction.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hadith/hadith_text_parts.h"
#include "notice.h"
#include "storage/data_files.h"

namespace qalamora {

class ProgramFolder;

struct HadithCorrection {
  std::string item;  // "*" + hadith key
  HadithParts parts;
  std::string date;
  bool operator==(const HadithCorrection&) const = default;
};

// Every correction, in file order: what the export writes.
std::vector<HadithCorrection> AllCorrections(const ProgramFolder& folder);
std::optional<HadithCorrection> CorrectionOf(const ProgramFolder& folder,
                                             std::string_view hadithKey);

// The parts the reader starts from: the correction, else the book's text.
HadithParts PartsToEdit(const ProgramFolder& folder, std::string_view hadithKey);

struct CorrectionResult {
  bool saved = false;
  Notice notice;  // the message to show either way
};
// Keeps `parts` (blanks at their ends dropped) as the hadith's text, in place
// of an earlier correction of the same hadith, in one atomic write. Refused,
// with nothing written: an entry that is no hadith of the library, an empty
// text, a text that is the book's own.
CorrectionResult SaveCorrection(const ProgramFolder& folder, std::string_view hadithKey,
                                const HadithParts& parts, std::string_view date);
// The book's own text again. False when the file cannot be written.
bool UndoCorrection(const ProgramFolder& folder, std::string_view hadithKey);

inline constexpr std::string_view kCorrectionTitle = "Edit Current Content";
// Shown when the typed text holds a character the book's code page lacks.
inline const Notice kCorrectionCharset{
    "The corrected text holds a character that the book's code page (Windows-1256) cannot hold. "
    "Please remove it and save again.",
    std::string(kCorrectionTitle), NoticeIcon::Exclamation};
inline const Notice kUndoCorrectionQuestion{
    "Are you sure to undo your correction and show the book's own text again?",
    std::string(kCorrectionTitle), NoticeIcon::Question};
inline const Notice kCorrectionUndone{"The hadith shows the book's own text again.",
                                      std::string(kCorrectionTitle), NoticeIcon::Information};
inline const Notice kCorrectionNotUndone{"Sorry, the correction could not be undone.",
                                         std::string(kCorrectionTitle), NoticeIcon::Exclamation};

}  // namespace qalamora
