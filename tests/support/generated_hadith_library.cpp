/*
 * Builds one book's numbering in memory and writes it out as the importer's INI files, once per
 * requested book, along with the shared e-books.ini and config.ini. MakeLayout numbers the entries
 * in reading order. GeneratedBookLayout caches that layout, and WriteBook walks it to fill every
 * per-book file in one pass. All books share the same layout and text, and differ only in their
 * number and name.
 */
#include "support/generated_hadith_library.h"

#include <filesystem>
#include <fstream>

namespace qalamora::test {
namespace {

namespace fs = std::filesystem;

// Kitab 0 takes 400 hadith. The other 6600 are spread over 59 kitabs at 111 each, and since 6600 %
// 59 is 51, kitabs 1 to 51 take one more: 400 + 51*112 + 8*111 = 7000. Each kitab, bab and hadith
// takes the next number from `entries`, so a kitab comes before its babs and a bab before its
// hadith.
GeneratedLayout MakeLayout() {
  GeneratedLayout layout;
  for (int k = 0; k < kGeneratedKitabs; ++k) {
    const int rest = kGeneratedHadith - kGeneratedLargestKitabHadith;
    const int count =
        k == 0 ? kGeneratedLargestKitabHadith
               : rest / (kGeneratedKitabs - 1) + (k <= rest % (kGeneratedKitabs - 1) ? 1 : 0);
    GeneratedLayout::Kitab kitab{++layout.entries, {}};
    // Babs hold 8 hadith, with the last one holding fewer: a kitab of 111 gets 13 full babs and
    // one of 7. That makes 7936 entries in the book.
    for (int done = 0; done < count;) {
      GeneratedLayout::Bab bab{++layout.entries, {}};
      for (int h = 0; h < kGeneratedHadithPerBab && done < count; ++h, ++done)
        bab.hadith.push_back(++layout.entries);
      kitab.babs.push_back(std::move(bab));
    }
    layout.kitabs.push_back(std::move(kitab));
  }
  return layout;
}

// `relative` starts with a slash and is joined to `root` as a string; parent folders are created
// first.
void Write(const std::string& root, const std::string& relative, const std::string& bytes) {
  const fs::path path = root + relative;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void WriteBook(const std::string& root, const std::string& book, int tos) {
  std::string kitabs, loc, paging = "[page]\r\n", text[2];
  const auto entry = [&](int number, bool hadith, int hadno, const std::string& kitab, int bab,
                         const std::string& tost) {
    // Numbers arrive in ascending order, so entries below `tos` fill tosh1.ini and the rest fill
    // tosh2.ini; with 7936 entries, `tos` is 3969.
    std::string& file = text[number < tos ? 0 : 1];
    file += "[" + std::to_string(number) + "]\r\nhadith=" + (hadith ? "1" : "0") +
            "\r\nhadno=" + std::to_string(hadno) + "\r\nkitab=" + kitab +
            "\r\nbab=" + std::to_string(bab) + "\r\ntost=" + tost + "\r\n";
  };
  // About the length of a real hadith: a chain, a body and a short note.
  const std::string tost = "#SANAD#" + std::string(120, '\xC7') + "#MATAN#" +
                           std::string(400, '\xE1') + "#NOTAS#" + std::string(60, '\xE5');
  int printed = 0;
  for (const GeneratedLayout::Kitab& kitab : GeneratedBookLayout().kitabs) {
    const std::string kitabEntry = std::to_string(kitab.entry);
    const std::string title = "\xDF\xCA\xC7\xC8 " + kitabEntry;
    entry(kitab.entry, false, 0, title, 0, title);
    kitabs += "[" + kitabEntry + "]\r\n";
    for (size_t b = 0; b < kitab.babs.size(); ++b) {
      const GeneratedLayout::Bab& bab = kitab.babs[b];
      const std::string babEntry = std::to_string(bab.entry);
      kitabs += std::to_string(b + 1) + "=" + babEntry + "\r\n";
      // A bab record's kitab key holds its kitab's entry number, and its bab key holds its own
      // entry number.
      entry(bab.entry, false, 0, kitabEntry, bab.entry, "#SANAD#\xC8\xC7\xC8 " + babEntry);
      loc += "[" + babEntry + "]\r\n";
      for (size_t h = 0; h < bab.hadith.size(); ++h) {
        const int number = bab.hadith[h];
        loc += "x" + std::to_string(h + 1) + "=" + std::to_string(number) + "\r\n";
        // `printed` counts hadith across the whole book, so it serves both as hadno and as the
        // paging key.
        paging += std::to_string(++printed) + "=" + std::to_string(number) + "\r\n";
        entry(number, true, printed, kitabEntry, bab.entry, tost);
      }
    }
  }
  Write(root, "/data/hadith/kitab/" + book + ".ini", kitabs);
  Write(root, "/data/hadith/" + book + "/loc.ini", loc);
  Write(root, "/data/hadith/" + book + "/paging.ini", paging);
  Write(root, "/data/hadith/" + book + "/tosh1.ini", text[0]);
  Write(root, "/data/hadith/" + book + "/tosh2.ini", text[1]);
}

}  // namespace

const GeneratedLayout& GeneratedBookLayout() {
  static const GeneratedLayout layout = MakeLayout();
  return layout;
}

void WriteGeneratedLibrary(const std::string& root, int books) {
  std::string list, config =
                        "[textset]\r\nbg=white\r\nsanad=teal\r\nmatan=green\r\nnotes=teal\r\n"
                        "sunan=maroon\r\nkitab=navy\r\nbab=purple\r\ntextsize=17\r\n"
                        "gentext=black\r\n";
  std::string indexdoc = "[indexdoc]\r\n", dir = "[dir]\r\n";
  const int tos = GeneratedBookLayout().entries / 2 + 1;
  for (int book = 1; book <= books; ++book) {
    const std::string b = std::to_string(book);
    list += "[" + b + "]\r\ninuse=1\r\nkitab=Generated Book " + b +
            "\r\ncomul=" + std::to_string(kGeneratedHadith) +
            "\r\ntos=" + std::to_string(kGeneratedHadith) + "\r\n";
    indexdoc += b + "=2\r\n";
    dir += b + "=Generated Book " + b + "\r\n";
    config += "[" + b + "]\r\ntos=" + std::to_string(tos) +
              "\r\narab=\xDF\xCA\xC7\xC8\r\nkitab=" + "Generated Book " + b + "\r\n";
    WriteBook(root, b, tos);
  }
  Write(root, "/data/hadith/e-books.ini", list);
  Write(root, "/data/hadith/config.ini", config + indexdoc + dir);
}

}  // namespace qalamora::test
