#pragma once
// The hadith book store: the library's files below "/data/hadith/" and the
// accessors through which everything else reads an entry. Each call opens what
// it needs for that call only.
#include <optional>
#include <string>
#include <string_view>

#include "notice.h"
#include "storage/data_files.h"

namespace qalamora {

class ProgramFolder;

std::string BookFolderPath(std::string_view book);  // "/data/hadith/<book>"
std::string KitabFilePath(std::string_view book);   // "/data/hadith/kitab/<book>.ini"
std::string LocFilePath(std::string_view book);     // "/data/hadith/<book>/loc.ini"
std::string PagingFilePath(std::string_view book);  // "/data/hadith/<book>/paging.ini"
// "/data/hadith/<book>/tosh<part>.ini": part 1 holds the entries below the book's `tos`.
std::string HadithTextFilePath(std::string_view book, int part);

// Book and entry of a hadith key <book>_<entry>, split at the first "_".
struct HadithKeyParts {
  std::string book, entry;
};
HadithKeyParts SplitHadithKey(std::string_view hadithKey);

// An entry number, `tos` or similar count as a whole number; nullopt when the
// text is not one. 32 bits wide: real books hold more than 32767 entries.
std::optional<int32_t> HadithNumber(std::string_view text);

// Value of `key` in `section` of config.ini; "" when absent.
std::string GetConfigH(const ProgramFolder& folder, std::string_view section, std::string_view key);
// Number of text files of a book (section "indexdoc").
std::string GetIDocCount(const ProgramFolder& folder, std::string_view book);

// The text file and section that hold an entry: tosh1.ini below the book's
// `tos`, tosh2.ini from it on. nullopt when the entry number or the book's
// `tos` is not a whole number (a missing `tos` included).
struct HadithEntryPlace {
  std::string file;  // relative program path
  std::string section;
};
std::optional<HadithEntryPlace> LocateHadithEntry(const ProgramFolder& folder,
                                                  std::string_view hadithKey);

// A field of an entry; nullopt when the entry cannot be located, "" when the
// field is missing.
std::optional<std::string> ReadHadithValue(const ProgramFolder& folder, std::string_view hadithKey,
                                           std::string_view field);
// The same with "" for an entry that cannot be located.
std::string GetHadithValue(const ProgramFolder& folder, std::string_view hadithKey,
                           std::string_view field);
// The entry's `kitab` value: a kitab heading's title.
std::string GetHadithKitabName(const ProgramFolder& folder, std::string_view hadithKey);

// The display text of an entry: hadno + " - " + text, or the text alone for a
// heading (hadno "0"). When the entry cannot be located or is not in its text
// file, the text is "Error" and `error` holds the message to show.
struct HadithText {
  std::string text;
  std::optional<Notice> error;
};
HadithText GetHadithText(const ProgramFolder& folder, std::string_view hadithKey);
Notice HadithTextError(std::string_view hadithKey);

// The kitab title edit: writes `kitab` of the entry. False when the entry
// cannot be located or the write fails; the window then shows kErrorSaving.
bool SaveKitabName(const ProgramFolder& folder, std::string_view hadithKey, std::string_view title);
// Also shown when the book choice or the text settings cannot be written.
inline const Notice kErrorSaving{"Error saving!", "", NoticeIcon::None};

}  // namespace qalamora
