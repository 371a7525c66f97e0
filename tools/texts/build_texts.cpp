/*
 * Builds the program folder's verse texts, translations, catalogue, translation notes and juz
 * table from the packages. StepVerseTexts first compares a stamp of its inputs, and it rebuilds
 * only when the stamp differs or an output is missing. To rebuild, it runs the node extraction
 * script into a scratch folder and then hands that folder to BuildTexts. TextsBuilder::run turns
 * each shipped text into a verse file and gathers one catalogue entry and one note for each. It
 * then merges them into the existing catalogue and notes files and writes the juz table, counting
 * which files were written and which were unchanged. The stamp is written last, so an interrupted
 * build runs again in full.
 */
#include "texts/build_texts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "common/settings_file.h"
#include "common/shell_quote.h"
#include "common/shipped_file.h"
#include "quran/surah_table.h"
#include "storage/atomic_file.h"
#include "storage/program_folder.h"
#include "text/windows1256.h"
#include "texts/juz_table.h"
#include "texts/shipped_texts.h"
#include "texts/tanzil_text.h"
#include "texts/text_catalogue.h"
#include "texts/verse_file.h"

namespace qalamora::data {
namespace fs = std::filesystem;
namespace {

// Holds the hex fingerprint made by Stamp, followed by a newline.
constexpr std::string_view kStampFile = "/data/texts.stamp";

struct PackageInfo {
  std::string version, licence;
};

// Each line of versions.tsv is name, version and licence, separated by tabs. A missing file gives
// an empty map, missing columns stay empty, and a repeated name keeps its last line.
std::map<std::string, PackageInfo> ReadVersions(const std::string& extractDir) {
  std::map<std::string, PackageInfo> packages;
  std::ifstream in(extractDir + "/versions.tsv");
  for (std::string line; std::getline(in, line);) {
    std::istringstream row(line);
    std::string name;
    PackageInfo info;
    std::getline(row, name, '\t');
    std::getline(row, info.version, '\t');
    std::getline(row, info.licence, '\t');
    packages[name] = info;
  }
  return packages;
}

// Text for the catalogue and notes, which are Windows-1256 files.
bool To1256(std::string_view utf8, std::string& out) {
  // On failure `out` is left untouched, so the caller must check the result.
  auto bytes = Utf8ToWindows1256(utf8);
  if (bytes) out = std::move(*bytes);
  return bytes.has_value();
}

// Turns a 0-based verse ordinal into "surah:verse" for error messages. For example, ordinal 7 is
// not below the 7 verses of surah 1, but it is the first ordinal of surah 2, so it gives "2:1".
// Ordinals past the last surah give "?".
std::string VerseKeyOf(int ordinal) {
  for (int s = 1; s <= kSurahCount; ++s)
    if (ordinal < VerseOrdinal(s, 1) + SurahVerseCount(s))
      return std::to_string(s) + ":" + std::to_string(ordinal - VerseOrdinal(s, 1) + 1);
  return "?";
}

// Holds the state of one build: the extraction folder, the program root, the package versions, and
// the counts of written and unchanged files.
class TextsBuilder {
 public:
  TextsBuilder(std::string extractDir, std::string root, std::ostream& log, std::ostream& err)
      : dir_(std::move(extractDir)),
        root_(std::move(root)),
        log_(log),
        err_(err),
        packages_(ReadVersions(dir_)) {}

  // The picture text comes first in the catalogue, then the shipped texts in ShippedTexts order.
  // If any text fails, run stops before the catalogue and notes are written, but the text files
  // written before it stay.
  bool run() {
    std::vector<IniSection> catalogue{
        ToSection(CatalogueEntry{.name = std::string(kPictureText),
                                 .listname = "Al-Quran - verse pictures (Uthmani script)",
                                 .regname = "Al-Quran",
                                 .lang = "ar",
                                 .dir = "rtl"})};
    std::vector<IniSection> notes{ToSection(PictureNotes()), ToSection(MushafNotes()),
                                  ToSection(WordIndexNotes())};
    for (const ShippedText& text : ShippedTexts()) {
      CatalogueEntry entry;
      TextNotes note;
      if (!buildText(text, entry, note)) return false;
      catalogue.push_back(ToSection(entry));
      notes.push_back(ToSection(note));
    }
    // "inuse" is the reader's key whose existing value is kept in the catalogue. The notes keep no
    // reader keys. The "&&" chain stops at the first failing file.
    return writeMerged(kCatalogueFile, catalogue, {"inuse"}) &&
           writeMerged(kTranslationInfoFile, notes, {}) && buildJuz() && report();
  }

 private:
  bool fail(const std::string& message) {
    err_ << "qalamora-data: " << message << "\n";
    return false;
  }

  // Each outcome is counted for report(); a failed write is logged with its full path.
  bool write(std::string_view relative, std::string bytes) {
    switch (WriteShippedIni(root_ + std::string(relative), std::move(bytes))) {
      case ShippedWrite::kWritten:
        ++written_;
        return true;
      case ShippedWrite::kUnchanged:
        ++unchanged_;
        return true;
      case ShippedWrite::kFailed:
        return fail(root_ + std::string(relative) + ": cannot be written");
    }
    // Reached only for a value outside the enum.
    return false;
  }

  // The pictures are drawn by another step; their sources are credited here,
  // where the About window and the help read every text's sources.
  TextNotes PictureNotes() {
    TextNotes n;
    n.name = std::string(kPictureText);
    n.title = "Al-Quran - verse pictures (Uthmani script)";
    n.translator = "none: pictures of the Arabic text";
    n.language = "Arabic";
    n.source = "@ghoran/text " + packages_["@ghoran/text"].version +
               ", the King Fahd Complex Hafs text drawn with its KFGQPC HAFS Uthmanic Script font";
    n.licence =
        "text and font: King Fahd Glorious Quran Printing Complex, free to use, copy and "
        "distribute, "
        "not to sell or change; the package that carries them is MIT";
    n.encoding = "png";
    n.changes =
        "none: the text and the font are used unchanged; only the pictures are shipped, not the "
        "font";
    return n;
  }

  // The Mushaf pages are written by another step, from the same text package.
  TextNotes MushafNotes() {
    TextNotes n;
    n.name = "mushaf";
    n.title = "Al-Quran Mushaf - the 604 pages (Uthmani script)";
    n.translator = "none: the Arabic text";
    n.language = "Arabic";
    n.source = "@ghoran/text " + packages_["@ghoran/text"].version +
               ": the King Fahd Complex Hafs text (json/quran-text-hafs.json) and its KFGQPC HAFS "
               "Uthmanic Script font (uthmanic-hafs-v22.ttf, shipped in fonts/); pages, juz, hizb "
               "quarters, verses of prostration and Arabic surah names from quran-meta " +
               packages_["quran-meta"].version + " (hafs)";
    n.licence =
        "text and font: King Fahd Glorious Quran Printing Complex, free to use, copy and "
        "distribute, not to sell or change; the packages that carry them are MIT";
    n.encoding = "utf-8";
    n.changes =
        "none to the text and the font; in the surah names alef with madda (U+0622), which the "
        "font lacks, is written as alef and madda above (U+0627 U+0653), as the text writes it";
    return n;
  }

  TextNotes WordIndexNotes() {
    TextNotes n;
    n.name = "mujam";
    n.title = "Word index";
    n.translator = "none: built from qur_a and qurc";
    n.language = "Arabic";
    n.source =
        "qur_a and qurc; Arabic surah names from quran-json " + packages_["quran-json"].version;
    n.licence = "surah names: Creative Commons Attribution-ShareAlike 4.0 (quran-json)";
    n.encoding = "windows-1256";
    n.changes = "none";
    return n;
  }

  // The existing file is read so that the merge can keep imported texts and the reader's choices
  // alongside the shipped sections.
  bool writeMerged(std::string_view relative, std::vector<IniSection> shipped,
                   const std::vector<std::string>& readerKeys) {
    const IniDocument existing = ReadIniDocument(root_ + std::string(relative));
    return write(relative, ComposeShippedIni(std::move(shipped), existing, readerKeys));
  }

  // Texts from the first source kind are cleaned verse by verse and must fit Windows-1256. All
  // others go through PreparePageText with the text's own options, which may choose UTF-8. Any
  // verse that cannot be encoded, or ends up empty, stops the build and names its verse key.
  bool buildText(const ShippedText& text, CatalogueEntry& entry, TextNotes& note) {
    std::vector<std::string> verses;
    std::string error;
    if (!ReadVerseTsv(dir_ + "/" + std::string(text.source) + ".tsv", verses, error))
      return fail(error);

    TanzilCleaning cleaning;
    PageTextChanges changes;
    // The index is the 0-based verse ordinal, which is why VerseKeyOf(i) can name the verse.
    for (size_t i = 0; i < verses.size(); ++i) {
      std::optional<std::string> bytes;
      if (text.tanzil) {
        const std::u32string clean = CleanTanzilVerse(DecodeUtf8(verses[i]), cleaning);
        bytes = Utf8ToWindows1256(EncodeUtf8(clean));
      } else {
        bytes = PreparePageText(verses[i], text.options, changes);
      }
      if (!bytes)
        return fail(std::string(text.name) + " " + VerseKeyOf(static_cast<int>(i)) +
                    ": a character has no Windows-1256 byte");
      if (bytes->empty())
        return fail(std::string(text.name) + " " + VerseKeyOf(static_cast<int>(i)) + ": empty");
      verses[i] = std::move(*bytes);
    }
    // The verse file is written before the names are checked, so it exists even when the names
    // then fail.
    if (!write(TextFilePath(text.name), ComposeTextFile(verses))) return false;

    // A UTF-8 text gets multi "0", the same rule the importer uses for texts shown alone on their
    // page.
    const bool utf8 = text.options.encoding == TextEncoding::kUtf8;
    entry.name = note.name = text.name;
    entry.lang = text.lang;
    entry.dir = text.dir;
    entry.inuse = text.inuse ? "1" : "0";
    entry.charset = note.encoding = utf8 ? "utf-8" : "windows-1256";
    entry.multi = utf8 ? "0" : "1";
    // operator[] inserts an empty entry for a package missing from versions.tsv, so its version
    // and licence come out empty in the notes.
    const PackageInfo& package = packages_[std::string(text.package)];
    // Names the file inside the package that the text came from, so the notes credit it.
    std::string file =
        text.tanzil ? "json/quran-text-" + std::string(text.source) + ".json"
                    : "utils/translations/" + fs::path(text.source).filename().string() + ".js";
    note.source = std::string(text.package) + " " + package.version + ", " + file;
    note.translator = text.translator;
    note.language = text.language;
    note.note = text.note;
    if (text.tanzil) {
      note.licence =
          "Creative Commons Attribution 3.0, with the Tanzil Project terms of use in notice "
          "(the package that carries the text is " +
          package.licence + ")";
      note.notice = kTanzilNotice;
      note.link = "https://tanzil.net";
      note.changes = DescribeCleaning(cleaning);
    } else {
      note.licence = package.licence + ", as the " + std::string(text.package) +
                     " package declares for all its content; it names no separate terms for this "
                     "translation, which remains the work of its translator and publisher";
      note.changes = DescribeChanges(changes);
    }
    // The list name is used for both the catalogue entry and the note title, so both must fit
    // Windows-1256.
    if (!To1256(text.listname, entry.listname) || !To1256(text.regname, entry.regname) ||
        !To1256(text.listname, note.title))
      return fail(std::string(text.name) + ": its names do not fit Windows-1256");
    return true;
  }

  // Each row of juz.tsv is "juz surah verse". The juz number is read but not kept: the rows' order
  // gives the order of the stretches. Reading stops at the first token that is not a number.
  bool buildJuz() {
    std::vector<VersePosition> starts;
    std::ifstream in(dir_ + "/juz.tsv");
    for (int juz, surah, verse; in >> juz >> surah >> verse;) starts.push_back({surah, verse});
    std::string error;
    const auto stretches = JuzStretches(starts, error);
    // JuzStretches signals an error with an empty result and fills `error`.
    if (stretches.empty()) return fail("juz.tsv: " + error);
    if (const auto problems = CheckJuzTable(stretches); !problems.empty())
      return fail("juz table: " + problems.front());
    log_ << "  juz table: " << stretches.size() << " stretches\n";
    return write(kJuzFile, ComposeJuzFile(stretches));
  }

  bool report() {
    log_ << "  " << written_ << " files written, " << unchanged_ << " unchanged\n";
    return true;
  }

  std::string dir_, root_;
  std::ostream& log_;
  std::ostream& err_;
  // Mutable because operator[] is used for lookups.
  std::map<std::string, PackageInfo> packages_;
  int written_ = 0, unchanged_ = 0;
};

// FNV-1a: a stable fingerprint of the inputs, not a security measure.
void Mix(uint64_t& hash, std::string_view bytes) {
  // Each byte is XORed into the hash, then multiplied by the 64-bit FNV prime.
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
}

// Hashes the lock file, the extraction script and this tool's size and time, starting from the
// 64-bit FNV-1a offset basis. A missing input adds no bytes. The result is returned in the same
// hex-plus-newline form that is stored in the stamp file.
std::string Stamp(const DataContext& ctx) {
  uint64_t hash = 14695981039346656037ULL;
  std::string bytes;
  for (const std::string& input :
       {ctx.packages + "/../package-lock.json", ctx.source + "/texts/extract.mjs"}) {
    bytes.clear();
    ReadWholeFile(input, bytes);
    Mix(hash, bytes);
  }
  // This tool itself: a rebuilt tool may write the files differently.
  struct stat self {};
  // If stat fails, the tool simply takes no part in the stamp.
  if (::stat("/proc/self/exe", &self) == 0)
    Mix(hash, std::to_string(self.st_size) + ":" + std::to_string(self.st_mtim.tv_sec));
  std::ostringstream out;
  out << std::hex << hash << "\n";
  return out.str();
}

// A matching stamp is not enough, since outputs may have been deleted after the last build.
bool OutputsPresent(const std::string& root) {
  std::vector<std::string> outputs{std::string(kCatalogueFile), std::string(kTranslationInfoFile),
                                   std::string(kJuzFile)};
  for (const auto& text : ShippedTexts()) outputs.push_back(TextFilePath(text.name));
  for (const auto& output : outputs)
    if (!FileExists(root + output)) return false;
  return true;
}

}  // namespace

bool BuildTexts(const std::string& extractDir, const std::string& root, std::ostream& log,
                std::ostream& err) {
  return TextsBuilder(extractDir, root, log, err).run();
}

bool StepVerseTexts(const DataContext& ctx) {
  // Both package folders must exist before anything is stamped or extracted.
  if (!fs::exists(ctx.packages + "/quran-db") || !fs::exists(ctx.packages + "/@ghoran/text")) {
    ctx.err << "qalamora-data: the data packages are not installed in " << ctx.packages
            << " (run scripts/setup.sh)\n";
    return false;
  }
  const std::string stamp = Stamp(ctx);
  std::string old;
  if (ReadWholeFile(ToFsPath(ctx.root + std::string(kStampFile)), old) && old == stamp &&
      OutputsPresent(ctx.root)) {
    ctx.log << "  up to date\n";
    return true;
  }
  // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer is passed.
  std::string scratch = (fs::temp_directory_path() / "qalamora-extract-XXXXXX").string();
  if (!::mkdtemp(scratch.data())) {
    ctx.err << "qalamora-data: cannot make a scratch folder\n";
    return false;
  }
  const std::string command = "node " + ShellQuote(ctx.source + "/texts/extract.mjs") + " " +
                              ShellQuote(ctx.packages) + " " + ShellQuote(scratch);
  bool ok = std::system(command.c_str()) == 0;
  if (!ok) ctx.err << "qalamora-data: the extraction failed: " << command << "\n";
  // BuildTexts runs only when the extraction exited with status 0.
  ok = ok && BuildTexts(scratch, ctx.root, ctx.log, ctx.err);
  std::error_code ignored;
  // The scratch folder is removed whether or not the build succeeded.
  fs::remove_all(scratch, ignored);
  // Without a stamp the next build simply does the work again.
  return ok && WriteShippedIni(ctx.root + std::string(kStampFile), stamp) != ShippedWrite::kFailed;
}

// Maps the settings result to a log line; only a failed write fails the step.
bool StepSettingsFile(const DataContext& ctx) {
  switch (EnsureSettingsFile(ctx.root)) {
    case ShippedWrite::kWritten:
      ctx.log << "  written\n";
      return true;
    case ShippedWrite::kUnchanged:
      ctx.log << "  unchanged\n";
      return true;
    case ShippedWrite::kFailed:
      ctx.err << "qalamora-data: the settings file cannot be written\n";
      return false;
  }
  return false;
}

}  // namespace qalamora::data
