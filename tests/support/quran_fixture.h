#pragma once
// A small program folder for the Quran reader: a catalogue of texts, the
// settings file and a few verses of surah 2.
#include <filesystem>
#include <string>
#include <vector>

#include "html_view.h"
#include "quran/quran_session.h"
#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora::test {

// Arabic letters in the program's code page (alif lam lam ha).
inline const std::string kArabicVerse = "\xC7\xE1\xE1\xE5";

struct CatalogueText {
  std::string name;
  TempFolder::Keys keys;
};

// The catalogue used unless a test writes its own: the picture, the Arabic
// text and one translation, offered and all in use.
inline std::vector<CatalogueText> DefaultCatalogue() {
  return {
      {"qur_real",
       {{"avail", "1"}, {"listname", "Verse picture"}, {"regname", "Picture"}, {"inuse", "1"}}},
      {"qur_a",
       {{"avail", "1"},
        {"listname", "Arabic"},
        {"regname", "Al-Quran"},
        {"inuse", "1"},
        {"lang", "ar"},
        {"multi", "1"},
        {"charset", "windows-1256"},
        {"dir", "rtl"}}},
      {"wardan",
       {{"avail", "1"},
        {"listname", "English"},
        {"regname", "Wardan"},
        {"inuse", "1"},
        {"lang", "en"},
        {"multi", "1"},
        {"charset", "windows-1256"},
        {"dir", "ltr"}}},
  };
}

class QuranFolder {
 public:
  explicit QuranFolder(const std::vector<CatalogueText>& catalogue = DefaultCatalogue(),
                       TempFolder::Keys settings = DefaultSettings(),
                       TempFolder::Keys config = {}) {
    TempFolder::Sections sections;
    for (const auto& text : catalogue) sections.push_back({text.name, text.keys});
    dir.writeIni("/data/textopt.ini", sections);
    TempFolder::Sections texture = {{"settings", settings}, {"config", config}};
    dir.writeIni("/data/texture.ini", texture);
    dir.writeIni("/data/translation/qur_a.ini",
                 {{"2", {{"2_255", kArabicVerse}, {"2_1", "alif"}}}});
    dir.writeIni("/data/translation/wardan.ini",
                 {{"2", {{"2_255", "God! There is no god but He"}}}});
  }

  static TempFolder::Keys DefaultSettings() {
    return {{"arabfontsize", "6"}, {"arabfontcolor", "black"}, {"ajamfonttype", "Arial"},
            {"ajamfontsize", "3"}, {"ajamfontcolor", "blue"},  {"backgroundcolor", "white"}};
  }

  TempFolder dir;
  ProgramFolder folder{dir.root()};
};

// Records what the program asked the view to show.
class RecordingView : public HtmlView {
 public:
  void ShowFile(const std::string& path) override { shownFile = path; }
  void ShowString(const std::string& html) override { shownString = html; }
  void Copy() override {}
  void SelectAll() override {}
  bool PrintWithTemplate(const std::string&) override { return false; }

  std::string shownFile, shownString;
};

}  // namespace qalamora::test
