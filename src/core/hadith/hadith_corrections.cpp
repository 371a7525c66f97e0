/*
 * Keeps the reader's hadith corrections in the correction file through the shared IniStore, one
 * section per hadith named "*" plus its key. Reading fills a missing part or date with "" before
 * decoding. SaveCorrection checks the entry, the trimmed text and the book's own text before it
 * takes the file lock and replaces the section in one call. UndoCorrection removes the section.
 */
#include "hadith/hadith_corrections.h"

#include "hadith/hadith_store.h"
#include "storage/file_lock.h"
#include "storage/ini_store.h"
#include "storage/ini_writer.h"
#include "storage/multiline_value.h"
#include "storage/program_folder.h"
#include "storage/record_keys.h"

namespace qalamora {
namespace {

// Every notice of this file carries kCorrectionTitle as its caption.
Notice Told(std::string text, NoticeIcon icon) {
  return {std::move(text), std::string(kCorrectionTitle), icon};
}

HadithCorrection ReadCorrection(const std::string& path, const std::string& item) {
  IniStore& store = IniStore::Shared();
  // A part missing from the section reads as "" and decodes from that.
  auto part = [&](std::string_view key) {
    return DecodeMultilineValue(store.value(path, item, key).value_or(""));
  };
  return {item,
          {part("sanad"), part("matan"), part("notes")},
          store.value(path, item, "date").value_or("")};
}

bool IsHadith(const ProgramFolder& folder, std::string_view hadithKey) {
  const std::string hadno = ReadHadithValue(folder, hadithKey, "hadno").value_or("");
  // A missing hadno and a heading's "0" both mean the key is no hadith.
  return !hadno.empty() && hadno != "0";
}

}  // namespace

std::vector<HadithCorrection> AllCorrections(const ProgramFolder& folder) {
  const std::string path = folder.Path(kCorrectionFile);
  std::vector<HadithCorrection> corrections;
  for (const std::string& item : IniStore::Shared().sections(path))
    corrections.push_back(ReadCorrection(path, item));
  return corrections;
}

std::optional<HadithCorrection> CorrectionOf(const ProgramFolder& folder,
                                             std::string_view hadithKey) {
  const std::string path = folder.Path(kCorrectionFile);
  const std::string item = "*" + std::string(hadithKey);
  // A section with no keys counts as no correction.
  if (IniStore::Shared().keys(path, item).empty()) return std::nullopt;
  return ReadCorrection(path, item);
}

HadithParts PartsToEdit(const ProgramFolder& folder, std::string_view hadithKey) {
  // The stored correction wins; otherwise the book's `tost` is split into its parts.
  if (std::optional<HadithCorrection> correction = CorrectionOf(folder, hadithKey))
    return std::move(correction->parts);
  return SplitHadithText(GetHadithValue(folder, hadithKey, "tost"));
}

CorrectionResult SaveCorrection(const ProgramFolder& folder, std::string_view hadithKey,
                                const HadithParts& parts, std::string_view date) {
  if (!IsHadith(folder, hadithKey))
    return {false, Told("There is no hadith " + std::string(hadithKey) + " in the library.",
                        NoticeIcon::Exclamation)};
  // Comparisons use the trimmed parts, so a text differing only in blanks at its ends counts as
  // the book's own.
  const HadithParts text = TrimmedParts(parts);
  if (text.empty())
    return {false, Told("The hadith text is empty. Please type the corrected text, or undo the "
                        "correction to show the book's own text.",
                        NoticeIcon::Information)};
  if (text == SplitHadithText(GetHadithValue(folder, hadithKey, "tost")))
    return {false, Told("The text is the book's own text: there is no correction to save.",
                        NoticeIcon::Information)};
  const std::string path = folder.Path(kCorrectionFile);
  const std::string item = "*" + std::string(hadithKey);
  // The lock is taken only after all refusals, and is held while the section is replaced.
  const IniFileLock lock(path);
  // The date is written through StoredIniValue and the parts through EncodeMultilineValue.
  if (!IniStore::Shared().replaceSection(path, item,
                                         {{item, "sanad", EncodeMultilineValue(text.sanad)},
                                          {item, "matan", EncodeMultilineValue(text.matan)},
                                          {item, "notes", EncodeMultilineValue(text.notes)},
                                          {item, "date", StoredIniValue(date)}}))
    return {false, Told("Sorry, the correction could not be saved.", NoticeIcon::Exclamation)};
  return {true, Told("Your correction has been saved. The book's own text is kept, and comes back "
                     "when you undo the correction.",
                     NoticeIcon::Information)};
}

bool UndoCorrection(const ProgramFolder& folder, std::string_view hadithKey) {
  // Removes the section named "*" plus the key; no lock is taken here.
  return IniStore::Shared().removeSection(folder.Path(kCorrectionFile),
                                          "*" + std::string(hadithKey));
}

}  // namespace qalamora
