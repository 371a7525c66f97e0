#pragma once
// Every file, folder and shared section of the program folder, named once for
// the program, the data tool, the tests and the benchmarks. Paths are relative
// to the root and written as the program has always written them ("\" or "/"):
// they are joined to the root as they are.
#include <string>
#include <string_view>

namespace qalamora {

inline constexpr std::string_view kDataFolder = "/data/";

// Settings and the texts' catalogue.
inline constexpr std::string_view kSettingsFile = "\\data\\texture.ini";
inline constexpr std::string_view kCatalogueFile = "/data/textopt.ini";
inline constexpr std::string_view kTranslationInfoFile = "\\data\\trn.ini";
inline constexpr std::string_view kTranslationFolder = "/data/translation/";  // + name + ".ini"
// The verse text file of a catalogue section: kTranslationFolder + name + ".ini".
inline std::string TextFilePath(std::string_view name) {
  return std::string(kTranslationFolder) + std::string(name) + ".ini";
}
// An entry whose INI line is empty may be kept in a file of its own.
inline std::string RecoveredEntryPath(std::string_view name, std::string_view key) {
  return "/data/recv/" + std::string(name) + "/_" + std::string(key) + ".s";
}
// The entry file of a text read from the CD, below the CD path.
inline std::string CdEntryPath(std::string_view text, std::string_view key) {
  return std::string(kDataFolder) + std::string(text) + "/" + std::string(key) + ".s";
}
inline constexpr std::string_view kJuzFile = "/data/juz.ini";
inline constexpr std::string_view kJuzSection = "juz";
inline constexpr std::string_view kPrintTemplateFile = "\\data\\template.htm";

// The hadith library.
inline constexpr std::string_view kBookListFile = "/data/hadith/e-books.ini";
inline constexpr std::string_view kHadithConfigFile = "/data/hadith/config.ini";
inline constexpr std::string_view kHadithFolder = "/data/hadith/";       // + book
inline constexpr std::string_view kKitabFolder = "/data/hadith/kitab/";  // + book + ".ini"
// Each book's own files, below kHadithFolder + book.
inline constexpr std::string_view kHadithLocFile = "/loc.ini";
inline constexpr std::string_view kHadithPagingFile = "/paging.ini";
inline constexpr std::string_view kHadithTextFile = "/tosh";       // + 1 or 2 + ".ini"
inline constexpr std::string_view kHadithTextSection = "textset";  // of kHadithConfigFile

// The word index.
inline constexpr std::string_view kMujamWordFile = "\\data\\mujam\\mujamtext.ini";
inline constexpr std::string_view kMujamHeadingFile = "\\data\\mujam\\mujamtextt.ini";
inline constexpr std::string_view kMujamMapFile = "\\data\\mujam\\maps.ini";
inline constexpr std::string_view kMujamMapSection = "pos";
inline constexpr std::string_view kMujamSurahFile = "/data/mujam/chaps.ini";
inline constexpr std::string_view kMujamSurahSection = "surah";

// The reader's records: each has one owner module, which alone lists, adds
// and deletes its records.
inline constexpr std::string_view kBookmarkFile = "/data/bookmark.ini";  // records/tags
inline constexpr std::string_view kFloatFile = "/data/float.ini";        // records/floats
inline constexpr std::string_view kGroupFile = "/data/group.ini";        // records/groups
inline constexpr std::string_view kNotesFile = "/data/notes.ini";        // records/notes
inline constexpr std::string_view kTrackedFile = "/data/tracked.ini";    // reading/reading_records
inline constexpr std::string_view kTrackedHadithFile = "/data/trackedh.ini";
inline constexpr std::string_view kSavedLookupsFile = "/data/userdict.ini";  // lookup/saved_lookups
inline constexpr std::string_view kSavedLookupsSection = "dict1";
inline constexpr std::string_view kSavedResultsFile = "/data/search.ini";  // search/saved_results
inline constexpr std::string_view kSavedResultsSection = "search";
inline constexpr std::string_view kLinkFile = "/data/links.ini";  // quran/verse_links
inline constexpr std::string_view kCorrectionFile =
    "/data/corrections.ini";  // records/hadith_corrections
inline constexpr std::string_view kMujamSaveFile = "/data/mujam/savelist.ini";  // wordindex
inline constexpr std::string_view kBackupFolder = "/data/backup";  // records/records_backup

// The Mushaf (mushaf/mushaf_files.h describes their sections).
inline constexpr std::string_view kMushafFolder = "/data/mushaf/";
inline constexpr std::string_view kMushafLayoutFile = "/data/mushaf/layout.ini";
inline constexpr std::string_view kMushafTextFile = "/data/mushaf/text.ini";
inline constexpr std::string_view kFontFolder = "/fonts/";
inline constexpr std::string_view kMushafFontName = "uthmanic-hafs-v22.ttf";  // in kFontFolder

// Pages and pictures shipped with the program, and the generated pages' folder.
inline constexpr std::string_view kKeyboardPage = "/tvcss/arakeys.htm";
inline constexpr std::string_view kLookupTablePage = "/tvcss/lookup_table.htm";
inline constexpr std::string_view kProgressPicture = "/tvcss/prog.gif";
inline constexpr std::string_view kHelpContentsFile = "/help/root.ini";
inline constexpr std::string_view kHelpFolder = "/help/";
inline constexpr std::string_view kPictureFolder = "/pngs/";
inline constexpr std::string_view kTempFolder = "/temp/";

}  // namespace qalamora
