/*
 * Holds the three mushaf commands. Each loads the Mushaf layout from the program folder and checks
 * the page or verse the reader typed. A refusal goes to err with exit status 1; otherwise the
 * result goes to out with status 0.
 */
#include "mushaf_commands.h"

#include <optional>

#include "mushaf/mushaf_input.h"
#include "mushaf/mushaf_layout.h"
#include "mushaf/mushaf_page.h"
#include "quran/verse_ordinal.h"
#include "storage/program_folder.h"

namespace qalamora::cli {
namespace {

// Adds the hint to rebuild the data when the layout cannot be loaded.
std::optional<MushafLayout> Layout(const ProgramFolder& folder, std::ostream& err) {
  std::optional<MushafLayout> layout = LoadMushafLayout(folder);
  if (!layout)
    err << "qalamora-cli: the Mushaf data is missing or damaged in " << folder.Root()
        << " (run qalamora-data build)\n";
  return layout;
}

// The accepted target, or the refusal's text on standard error.
bool Check(const MushafTarget& target, std::ostream& err) {
  if (target.accepted()) return true;
  err << "qalamora-cli: " << target.notice->text << "\n";
  return false;
}

}  // namespace

int PrintMushafPageVerses(const ProgramFolder& folder, const std::string& page, std::ostream& out,
                          std::ostream& err) {
  // The page is checked before the layout is loaded, so a bad page number is refused without
  // reading the data.
  const MushafTarget target = MushafPageInput(page);
  if (!Check(target, err)) return 1;
  const std::optional<MushafLayout> layout = Layout(folder, err);
  if (!layout) return 1;
  // Ordinals run from FirstOf up to but not including EndOf, and each prints as surah_verse, such
  // as "2_255".
  for (int ordinal = layout->FirstOf(target.page); ordinal < layout->EndOf(target.page);
       ++ordinal) {
    const SurahVerse v = VerseAtOrdinal(ordinal);
    out << v.surah << "_" << v.verse << "\n";
  }
  return 0;
}

int PrintMushafLocate(const ProgramFolder& folder, const std::string& reference, std::ostream& out,
                      std::ostream& err) {
  // Here the layout comes first, since MushafVerseInput needs it to find the verse's page.
  const std::optional<MushafLayout> layout = Layout(folder, err);
  if (!layout) return 1;
  const MushafTarget target = MushafVerseInput(*layout, reference);
  if (!Check(target, err)) return 1;
  out << target.page << "\n";
  return 0;
}

int PrintMushafPageHtml(const ProgramFolder& folder, const std::string& page, std::ostream& out,
                        std::ostream& err) {
  const MushafTarget target = MushafPageInput(page);
  if (!Check(target, err)) return 1;
  const std::optional<MushafLayout> layout = Layout(folder, err);
  if (!layout) return 1;
  out << BuildMushafPage(folder, *layout, {.pages = {target.page}});
  return 0;
}

}  // namespace qalamora::cli
