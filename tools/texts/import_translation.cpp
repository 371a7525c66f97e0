/*
 * Imports a reader's translation file as a new text in the program folder. The file has one
 * "surah|verse|text" line per verse, and "#" lines become notes. RunImportTranslation parses the
 * command-line flags and normalizes the root, then calls ImportTranslation. ImportTranslation
 * checks the name, language, direction and title, and checks that the name is free, before
 * anything is written. It then parses the file, encodes every verse as Windows-1256 if all of them
 * fit and as UTF-8 otherwise. It writes the text file, then the notes, then the catalogue, and
 * undoes earlier writes if a later one fails. The results are process exit codes: 0 on success, 1
 * on any refusal.
 */
#include "texts/import_translation.h"

#include <algorithm>
#include <filesystem>

#include "common/shipped_file.h"
#include "common/shipped_ini.h"
#include "pages/page_text.h"
#include "quran/surah_table.h"
#include "storage/atomic_file.h"
#include "storage/ini_writer.h"
#include "storage/program_folder.h"
#include "text/number_rules.h"
#include "text/windows1256.h"
#include "texts/shipped_texts.h"
#include "texts/text_catalogue.h"
#include "texts/verse_file.h"

namespace qalamora::data {
namespace {

// Trailing carriage returns are also dropped, so files with CRLF line ends parse the same.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

bool ValidName(std::string_view name) {
  return !name.empty() && name.size() <= 40 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool ValidLang(std::string_view lang) {
  return lang.size() >= 2 && lang.size() <= 3 &&
         std::all_of(lang.begin(), lang.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Only the listed language codes read right to left; any other code, such as "en", gives "ltr".
std::string DefaultDir(std::string_view lang) {
  for (std::string_view rtl : {"ar", "fa", "ur", "he", "ps", "sd", "ug", "yi", "dv", "ckb"})
    if (lang == rtl) return "rtl";
  return "ltr";
}

bool Refuse(std::ostream& err, const std::string& message) {
  err << "qalamora-data: " << message << "\n";
  return false;
}

// Everything that must hold before the first byte is written.
bool CheckTarget(const std::string& root, const ImportOptions& o, const IniDocument& catalogue,
                 std::ostream& err) {
  if (!ValidName(o.name))
    return Refuse(err, "--name must be 1 to 40 of the characters a-z, 0-9 and _");
  if (!ValidLang(o.lang))
    return Refuse(err, "--lang must be a language code of 2 or 3 letters a-z");
  if (o.dir != "rtl" && o.dir != "ltr") return Refuse(err, "--dir must be rtl or ltr");
  if (Trim(o.title).empty()) return Refuse(err, "--title must not be empty");
  // The import adds to an existing catalogue and does not create one.
  if (!FileExists(root + std::string(kCatalogueFile)))
    return Refuse(err, root + " has no catalogue " + std::string(kCatalogueFile) +
                           ": run qalamora-data build on it first");
  // The name is refused if it matches a shipped text, a catalogue section (compared after
  // FoldIniName), the picture text, or an existing text file.
  const bool shipped = std::any_of(ShippedTexts().begin(), ShippedTexts().end(),
                                   [&](const ShippedText& t) { return t.name == o.name; });
  const auto sections = catalogue.sections();
  const bool listed = std::any_of(sections.begin(), sections.end(), [&](const std::string& s) {
    return FoldIniName(s) == FoldIniName(o.name);
  });
  if (shipped || listed || o.name == kPictureText || FileExists(root + TextFilePath(o.name)))
    return Refuse(err, "a text named " + o.name + " already exists; choose another --name");
  return true;
}

}  // namespace

// Verses are stored at their 0-based ordinal. lineOf records the line where each verse appeared,
// and 0 means not yet seen, because lines count from 1.
bool ParseTranslationFile(std::string_view bytes, const std::string& fileName,
                          ParsedTranslation& out, std::string& error) {
  out = ParsedTranslation{};
  out.verses.assign(kVerseCount, std::string());
  std::vector<int> lineOf(kVerseCount, 0);
  // A UTF-8 byte order mark at the start is dropped.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  int line = 0;
  while (!bytes.empty()) {
    // A last line without a newline ends at the end of the input; the min keeps remove_prefix
    // inside the buffer.
    const size_t end = std::min(bytes.find('\n'), bytes.size());
    const std::string_view raw = bytes.substr(0, end);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
    ++line;
    const std::string where = fileName + ":" + std::to_string(line) + ": ";
    // UTF-8 is checked on the whole raw line, before trimming.
    if (!IsValidUtf8(raw)) {
      error = where + "not valid UTF-8";
      return false;
    }
    const std::string_view text = Trim(raw);
    if (text.empty()) continue;
    if (text.front() == '#') {
      const std::string_view note = Trim(text.substr(1));
      // Successive comment lines are joined by single spaces: "# a" and "# b" give "a b".
      if (!note.empty()) out.notes += (out.notes.empty() ? "" : " ") + std::string(note);
      continue;
    }
    // Only the first two bars split the line, so "1|1|a|b" gives the body "a|b".
    const size_t bar1 = text.find('|');
    const size_t bar2 = bar1 == text.npos ? text.npos : text.find('|', bar1 + 1);
    if (bar2 == text.npos) {
      error = where + "expected surah|verse|text";
      return false;
    }
    // A field that is not a whole number becomes -1, which the surah and verse checks below
    // reject.
    const int surah = WholeNumber(Trim(text.substr(0, bar1))).value_or(-1);
    const int verse = WholeNumber(Trim(text.substr(bar1 + 1, bar2 - bar1 - 1))).value_or(-1);
    const std::string_view body = Trim(text.substr(bar2 + 1));
    if (SurahVerseCount(surah) == 0) {
      error = where + "\"" + std::string(Trim(text.substr(0, bar1))) +
              "\" is not a surah number (1 to 114)";
      return false;
    }
    // A negative ordinal means the verse number is outside the surah's range.
    const int ordinal = VerseOrdinal(surah, verse);
    if (ordinal < 0) {
      error = where + "surah " + std::to_string(surah) + " has verses 1 to " +
              std::to_string(SurahVerseCount(surah)) + ", not \"" +
              std::string(Trim(text.substr(bar1 + 1, bar2 - bar1 - 1))) + "\"";
      return false;
    }
    if (body.empty()) {
      error =
          where + "verse " + std::to_string(surah) + ":" + std::to_string(verse) + " has no text";
      return false;
    }
    // A verse given twice is refused, and the message names the line where it first appeared.
    if (lineOf[ordinal]) {
      error = where + "verse " + std::to_string(surah) + ":" + std::to_string(verse) +
              " was already given on line " + std::to_string(lineOf[ordinal]);
      return false;
    }
    lineOf[ordinal] = line;
    out.verses[ordinal] = body;
    ++out.count;
  }
  // A file with only blank and comment lines is refused.
  if (out.count == 0) {
    error = fileName + ": no verse lines (surah|verse|text)";
    return false;
  }
  return true;
}

namespace {

int Fail(std::ostream& err, const std::string& message) {
  Refuse(err, message);
  return 1;
}

// The entries of every verse given: Windows-1256 when all of them fit it
// exactly, else UTF-8 throughout.
std::vector<std::string> EncodeVerses(const ParsedTranslation& parsed, PageTextOptions& options,
                                      PageTextChanges& changes) {
  // Windows-1256 is tried first. The changes are reset on each pass, so only the changes of the
  // accepted pass are reported. `options` is left set to the encoding that was chosen, which is
  // how the caller learns it. Verses that were not given stay as empty entries.
  for (TextEncoding encoding : {TextEncoding::kWindows1256, TextEncoding::kUtf8}) {
    options.encoding = encoding;
    changes = PageTextChanges{};
    std::vector<std::string> entries(kVerseCount);
    bool fits = true;
    for (int i = 0; i < kVerseCount && fits; ++i) {
      if (parsed.verses[i].empty()) continue;
      auto entry = PreparePageText(parsed.verses[i], options, changes);
      fits = entry.has_value();
      if (fits) entries[i] = std::move(*entry);
    }
    if (fits) return entries;
  }
  return {};  // not reached: UTF-8 holds every character
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

int ImportTranslation(const std::string& root, const std::string& file, const ImportOptions& given,
                      std::ostream& log, std::ostream& err) {
  // A copy is made so that an empty --dir can be filled from the language code.
  ImportOptions o = given;
  if (o.dir.empty()) o.dir = DefaultDir(o.lang);
  const std::string catalogueFile = root + std::string(kCatalogueFile);
  const std::string notesFile = root + std::string(kTranslationInfoFile);
  const std::string textFile = root + TextFilePath(o.name);
  IniDocument catalogue = ReadIniDocument(catalogueFile);
  // Nothing has been read or written yet when these checks refuse.
  if (!CheckTarget(root, o, catalogue, err)) return 1;

  std::string bytes, error;
  if (!ReadWholeFile(file, bytes)) return Fail(err, file + ": cannot be read");
  ParsedTranslation parsed;
  if (!ParseTranslationFile(bytes, file, parsed, error)) return Fail(err, error);

  PageTextOptions options;
  PageTextChanges changes;
  const std::vector<std::string> entries = EncodeVerses(parsed, options, changes);
  const bool utf8 = options.encoding == TextEncoding::kUtf8;

  // The title is catalogue text (Windows-1256); a UTF-8 text's page declares
  // utf-8, where only ASCII reads the same.
  const auto title = Utf8ToWindows1256(Trim(o.title));
  if (!title) return Fail(err, "--title has characters that Windows-1256 lacks");
  if (utf8 && !IsAscii(*title))
    return Fail(err, "this text is written as UTF-8, so its --title must be ASCII");

  PageTextChanges noticeChanges;
  // The file's "#" notes become the notice, with characters that Windows-1256 lacks written as
  // references; no notes also means the licence is marked as not stated.
  const std::string notice =
      parsed.notes.empty()
          ? ""
          : *PreparePageText(parsed.notes, {TextEncoding::kWindows1256WithReferences, false},
                             noticeChanges);
  const CatalogueEntry entry{.name = o.name,
                             .listname = *title,
                             .regname = *title,
                             .lang = o.lang,
                             .dir = o.dir,
                             .charset = utf8 ? "utf-8" : "windows-1256",
                             .multi = utf8 ? "0" : "1"};
  TextNotes notes{
      .name = o.name,
      .title = *title,
      .translator = "not given",
      .language = o.lang,
      .source = "imported from " + std::filesystem::path(file).filename().string(),
      .licence = notice.empty() ? "not stated in the imported file" : "as the notice states",
      .encoding = entry.charset,
      .changes = DescribeChanges(changes),
      .notice = notice};
  // A partial file is recorded in the note, for example "300 of " followed by the total verse
  // count.
  if (parsed.count < kVerseCount)
    notes.note = std::to_string(parsed.count) + " of " + std::to_string(kVerseCount) + " verses";

  // The new text file first, then the notes, then the catalogue that makes the
  // text visible; a failure takes back what was written before it.
  const bool hadNotes = FileExists(notesFile);
  // The old notes are kept so they can be restored if the catalogue write fails.
  const IniDocument oldNotes = ReadIniDocument(notesFile);
  auto removeFile = [](const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(ToFsPath(path), ignored);
  };
  if (WriteShippedIni(textFile, ComposeTextFile(entries)) == ShippedWrite::kFailed)
    return Fail(err, textFile + ": cannot be written");
  // The new section, named after the text, is added to a copy of the old notes, with each value
  // passed through StoredIniValue.
  IniDocument newNotes(oldNotes.bytes());
  for (const auto& [key, value] : ToSection(notes).keys)
    newNotes.set(o.name, key, StoredIniValue(value));
  if (WriteShippedIni(notesFile, newNotes.bytes()) == ShippedWrite::kFailed) {
    removeFile(textFile);
    return Fail(err, notesFile + ": cannot be written");
  }
  for (const auto& [key, value] : ToSection(entry).keys)
    catalogue.set(o.name, key, StoredIniValue(value));
  // The catalogue is written last because it is what makes the text visible. If it fails, the text
  // file is removed, and the notes are restored to their old bytes or removed if there was no
  // notes file before.
  if (WriteShippedIni(catalogueFile, catalogue.bytes()) == ShippedWrite::kFailed) {
    removeFile(textFile);
    if (hadNotes)
      WriteShippedIni(notesFile, oldNotes.bytes());
    else
      removeFile(notesFile);
    return Fail(err, catalogueFile + ": cannot be written");
  }
  log << "qalamora-data: imported " << o.name << ": " << parsed.count << " of " << kVerseCount
      << " verses, " << entry.charset << (utf8 ? " (shown alone on its page)" : "")
      << "; choose it in the translation dialog to read it\n";
  return 0;
}

// args[0] is the root and args[1] is the translation file; the rest are flag and value pairs, and
// a repeated flag keeps its last value.
int RunImportTranslation(const std::vector<std::string>& args, std::ostream& log,
                         std::ostream& err) {
  const char* usage =
      "usage: qalamora-data import-translation ROOT FILE --name ID --title \"...\" [--lang xx] "
      "[--dir rtl|ltr]\n";
  if (args.size() < 2) return err << usage, 1;
  ImportOptions options;
  bool named = false, titled = false;
  for (size_t i = 2; i < args.size(); i += 2) {
    if (i + 1 >= args.size())
      return err << "qalamora-data: " << args[i] << " needs a value\n" << usage, 1;
    const std::string& flag = args[i];
    const std::string& value = args[i + 1];
    if (flag == "--name")
      options.name = value, named = true;
    else if (flag == "--title")
      options.title = value, titled = true;
    else if (flag == "--lang")
      options.lang = value;
    else if (flag == "--dir")
      options.dir = value;
    else
      return err << "qalamora-data: unknown option " << flag << "\n" << usage, 1;
  }
  if (!named || !titled)
    return err << "qalamora-data: --name and --title are required\n" << usage, 1;
  // An empty --dir is allowed here and is later filled by DefaultDir.
  if (!options.dir.empty() && options.dir != "rtl" && options.dir != "ltr")
    return err << "qalamora-data: --dir must be rtl or ltr\n", 1;
  // Trailing slashes are dropped so that root + "/..." paths join with a single slash; a root of
  // "/" is kept.
  std::string root = std::filesystem::absolute(args[0]).lexically_normal().string();
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return ImportTranslation(root, args[1], options, log, err);
}

}  // namespace qalamora::data
