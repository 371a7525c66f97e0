#pragma once
// A small program folder for the Quran reader: a catalogue of texts, the
// settings file and a few verses of surah 2.
#include <filesystem>
#include <string>
#include <vector>

#include "html_view.h"
#include "quran/quran_session.h"
#include "storage/program_folder.h"
#include "support/settings_file.h"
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
  // `settings` (the page's look) and `config` go into the settings file in this order.
  explicit QuranFolder(const std::vector<CatalogueText>& catalogue = DefaultCatalogue(),
                       SettingValues settings = DefaultSettings(),
                       const SettingValues& config = {}) {
    TempFolder::Sections sections;
    for (const auto& text : catalogue) sections.push_back({text.name, text.keys});
    dir.writeIni("/data/textopt.ini", sections);
    settings.insert(settings.end(), config.begin(), config.end());
    WriteSettingsFile(dir, settings);
    dir.writeIni("/data/translation/qur_a.ini",
                 {{"2", {{"2_255", kArabicVerse}, {"2_1", "alif"}}}});
    dir.writeIni("/data/translation/wardan.ini",
                 {{"2", {{"2_255", "God! There is no god but He"}}}});
  }

  static SettingValues DefaultSettings() {
    using enum Setting;
    return {{kArabFontSize, "6"}, {kArabFontColor, "black"}, {kAjamFontType, "Arial"},
            {kAjamFontSize, "3"}, {kAjamFontColor, "blue"},  {kBackgroundColor, "white"}};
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
