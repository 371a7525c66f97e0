/*
 * Builds and checks the shipped Mushaf content. BuildMushaf runs a node extraction script into a
 * scratch file and parses its tab-separated lines into surah names and page, juz, quarter and
 * sajdah starts. It then reads the verse texts and font from the package folder and writes the
 * layout, text and font files, stopping at the first write that fails. VerifyMushaf reads the
 * written folder back and reports every absent piece rather than stopping.
 */
#include "mushaf/mushaf_step.h"

#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "common/shell_quote.h"
#include "common/shipped_file.h"
#include "mushaf/mushaf_files.h"
#include "quran/surah_table.h"
#include "quran/verse_ordinal.h"
#include "storage/atomic_file.h"
#include "storage/folder_ini.h"
#include "storage/ini_writer.h"
#include "storage/program_folder.h"
#include "text/number_rules.h"

namespace qalamora::data {
namespace fs = std::filesystem;
namespace {

// The search resumes after the inserted text, so a replacement that contains from is not scanned
// again. Example: replacing "a" with "aa" in "aa" gives "aaaa".
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Returns false only for a failed write; written and unchanged files both log a line and count as
// success.
bool Report(const DataContext& ctx, const std::string& what, ShippedWrite state) {
  if (state == ShippedWrite::kFailed) {
    ctx.err << "qalamora-data: " << what << " cannot be written\n";
    return false;
  }
  ctx.log << "  " << what << (state == ShippedWrite::kWritten ? " written\n" : " unchanged\n");
  return true;
}

// Text that is not a JSON array reads as an empty array and so fails the count check. Exactly
// kVerseCount strings are required, and the first one must not be empty.
bool ReadVerses(const std::string& path, std::vector<std::string>& verses, std::ostream& err) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    err << "qalamora-data: cannot read " << path << " (run scripts/setup.sh)\n";
    return false;
  }
  const QJsonArray texts = QJsonDocument::fromJson(file.readAll()).array();
  for (const auto& text : texts) verses.push_back(text.toString().toStdString());
  if (static_cast<int>(verses.size()) != kVerseCount || verses.front().empty()) {
    err << "qalamora-data: " << path << " holds " << verses.size() << " verses, not " << kVerseCount
        << "\n";
    return false;
  }
  return true;
}

}  // namespace

// Each line holds a kind, a number and two fields, separated by tabs. A surah line stores field a
// as the name of surah n. Page, juz, quarter and sajdah lines pass a and b to VerseOrdinal, which
// must give a non-negative ordinal, and each such line must be numbered in order within its own
// list. Example: the third page line must carry 3, whatever lines come between.
bool ParseMushafSource(const std::string& tsv, MushafSource& out, std::string& error) {
  std::istringstream in(tsv);
  int lineNumber = 0;
  out.surahNames.assign(kSurahCount, "");
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    std::istringstream row(line);
    std::string kind, number, a, b;
    std::getline(row, kind, '\t');
    std::getline(row, number, '\t');
    std::getline(row, a, '\t');
    std::getline(row, b, '\t');
    const int n = WholeNumber(number).value_or(-1);
    bool ok = n >= 1;
    // A surah line with a bad number or an empty name falls to the final else and fails; a later
    // line for the same surah replaces the name.
    if (ok && kind == "surah" && n <= kSurahCount && !a.empty()) {
      out.surahNames[n - 1] = a;
    } else if (kind == "page" || kind == "juz" || kind == "quarter" || kind == "sajdah") {
      std::vector<int>& list = kind == "page"      ? out.layout.pageStarts
                               : kind == "juz"     ? out.layout.juzStarts
                               : kind == "quarter" ? out.layout.quarterStarts
                                                   : out.layout.sajdahVerses;
      const int ordinal = VerseOrdinal(WholeNumber(a).value_or(-1), WholeNumber(b).value_or(-1));
      ok = ok && ordinal >= 0 && n == static_cast<int>(list.size()) + 1;
      if (ok) list.push_back(ordinal);
    } else {
      ok = false;
    }
    if (!ok) {
      error = "line " + std::to_string(lineNumber) +
              ": not a numbered page, juz, quarter, "
              "sajdah or surah line: " +
              line;
      return false;
    }
  }
  // Only the first layout problem is returned, and surah names are checked only after the layout
  // passes.
  if (const auto problems = CheckMushafLayout(out.layout); !problems.empty()) {
    error = problems.front();
    return false;
  }
  for (int s = 1; s <= kSurahCount; ++s)
    if (out.surahNames[s - 1].empty()) {
      error = "surah " + std::to_string(s) + " has no name";
      return false;
    }
  return true;
}

// One byte sequence in each surah name is replaced by another, and the [surah] section is written
// after the layout sections.
std::string ComposeMushafLayoutFile(const MushafSource& source) {
  IniFileWriter names;
  names.Section("surah");
  for (int s = 1; s <= kSurahCount; ++s)
    names.Key(std::to_string(s),
              ReplaceAll(source.surahNames[s - 1], "\xD8\xA2", "\xD8\xA7\xD9\x93"));
  return ComposeMushafLayoutSections(source.layout) + names.Take();
}

// A new surah section opens at each verse numbered 1, and keys join surah and verse with an
// underscore, as in 2_5 under [2].
std::string ComposeMushafTextFile(const std::vector<std::string>& verses) {
  IniFileWriter out;
  for (int ordinal = 0; ordinal < static_cast<int>(verses.size()); ++ordinal) {
    const SurahVerse v = VerseAtOrdinal(ordinal);
    if (v.verse == 1) out.Section(std::to_string(v.surah));
    out.Key(std::to_string(v.surah) + "_" + std::to_string(v.verse), verses[ordinal]);
  }
  return out.Take();
}

bool BuildMushaf(const DataContext& ctx) {
  // mkstemp creates the scratch file under a unique name. It is closed at once because only its
  // path is passed to the script.
  std::string scratch = (fs::temp_directory_path() / "qalamora-mushaf-XXXXXX").string();
  const int fd = ::mkstemp(scratch.data());
  if (fd < 0) {
    ctx.err << "qalamora-data: cannot make a scratch file\n";
    return false;
  }
  ::close(fd);
  const std::string command = "node " + ShellQuote(ctx.source + "/mushaf/extract_mushaf.mjs") +
                              " " + ShellQuote(ctx.packages) + " " + ShellQuote(scratch);
  std::string tsv;
  const bool extracted = std::system(command.c_str()) == 0 && ReadWholeFile(scratch, tsv);
  std::error_code ignored;
  // The scratch file is removed whether or not the extraction worked, and any removal error is
  // ignored.
  fs::remove(scratch, ignored);
  if (!extracted) {
    ctx.err << "qalamora-data: the extraction failed: " << command << "\n";
    return false;
  }
  MushafSource source;
  std::string error;
  if (!ParseMushafSource(tsv, source, error)) {
    ctx.err << "qalamora-data: quran-meta page layout: " << error << "\n";
    return false;
  }
  std::vector<std::string> verses;
  std::string font;
  if (!ReadVerses(ctx.packages + kMushafSourceText, verses, ctx.err)) return false;
  if (!ReadWholeFile(ctx.packages + kMushafSourceFont, font)) {
    ctx.err << "qalamora-data: cannot read " << ctx.packages << kMushafSourceFont << "\n";
    return false;
  }
  // The && chain writes layout, text and font in that order and stops at the first failed write.
  return Report(ctx, "layout",
                WriteShippedIni(ctx.root + std::string(kMushafLayoutFile),
                                ComposeMushafLayoutFile(source))) &&
         Report(ctx, "text",
                WriteShippedIni(ctx.root + std::string(kMushafTextFile),
                                ComposeMushafTextFile(verses))) &&
         Report(ctx, "font",
                WriteShippedFile(ctx.root + std::string(kFontFolder) + std::string(kMushafFontName),
                                 font));
}

bool VerifyMushaf(const DataContext& ctx) {
  const ProgramFolder folder(ctx.root);
  bool ok = true;
  const auto problem = [&](const std::string& text) {
    ctx.err << "qalamora-data: Mushaf: " << text << "\n";
    ok = false;
  };
  if (!LoadMushafLayout(folder)) problem(std::string(kMushafLayoutFile) + " is missing or unsound");
  for (int s = 1; s <= kSurahCount; ++s)
    if (ReadIniValue(folder, kMushafLayoutFile, "surah", std::to_string(s)).empty())
      problem("surah " + std::to_string(s) + " has no name");
  // Only the first verse without text is named; a total follows when more than one is missing.
  int missing = 0;
  for (int ordinal = 0; ordinal < kVerseCount; ++ordinal) {
    const SurahVerse v = VerseAtOrdinal(ordinal);
    if (ReadIniValue(folder, kMushafTextFile, std::to_string(v.surah),
                     std::to_string(v.surah) + "_" + std::to_string(v.verse))
            .empty() &&
        ++missing == 1)
      problem("verse " + std::to_string(v.verse) + ":" + std::to_string(v.surah) + " has no text");
  }
  if (missing > 1) problem(std::to_string(missing) + " verses have no text");
  if (!FileExists(folder.Path(kFontFolder) + std::string(kMushafFontName)))
    problem("the font " + std::string(kMushafFontName) + " is missing");
  return ok;
}

}  // namespace qalamora::data
