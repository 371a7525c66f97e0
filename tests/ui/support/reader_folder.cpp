/*
 * Builds a throwaway program folder on disk for the reader's window tests. The constructor writes
 * the settings file, the texts catalogue, two translation files, a juz table, the texts'
 * information file and an empty file under /temp, all inside the temporary directory. Tests then
 * read back or overwrite single files through dir, and hand folder to the windows.
 */
#include "support/reader_folder.h"

namespace qalamora::test {

ReaderFolder::ReaderFolder(const SettingValues& execute, const SettingValues& config) {
  using enum Setting;
  // Entries are only appended, never merged. A key given both in config and among the fixed look
  // values appears twice in the list, and which one counts is up to whoever reads the settings
  // file.
  SettingValues settings = config;
  // Fixed font and colour values, so every test starts from the same page look whatever config
  // adds.
  for (const auto& [setting, value] : SettingValues{{kAjamFontType, "Arial"},
                                                    {kArabFontSize, "28"},
                                                    {kAjamFontSize, "20"},
                                                    {kAjamFontColor, "blue"},
                                                    {kArabFontColor, "black"},
                                                    {kBackgroundColor, "white"}})
    settings.emplace_back(setting, value);
  // execute goes last, after the look values.
  settings.insert(settings.end(), execute.begin(), execute.end());
  WriteSettingsFile(dir, settings);
  // Three catalogue entries: the picture text, which has no charset, then the Arabic and English
  // texts, both marked in use.
  dir.writeIni("/data/textopt.ini", {{"qur_real",
                                      {{"avail", "1"},
                                       {"listname", "Verse pictures"},
                                       {"regname", "Al-Quran"},
                                       {"inuse", "0"},
                                       {"lang", "ar"},
                                       {"multi", "1"},
                                       {"dir", "rtl"}}},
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
                                       {"regname", "Saheeh International"},
                                       {"inuse", "1"},
                                       {"lang", "en"},
                                       {"multi", "1"},
                                       {"charset", "windows-1256"},
                                       {"dir", "ltr"}}}});
  // "alif lam lam ha" in the program's code page.
  dir.writeIni("/data/translation/qur_a.ini", {{"1", {{"1_1", "\xC8\xD3\xE3 \xC7\xE1\xE1\xE5"}}},
                                               {"2", {{"2_255", "\xC7\xE1\xE1\xE5"}}}});
  // Both translations hold the same two verses, one per surah section, keyed as surah, underscore,
  // verse. A search over either text can therefore find at most two hits.
  dir.writeIni("/data/translation/wardan.ini", {{"1", {{"1_1", "In the name of Allah"}}},
                                                {"2", {{"2_255", "Allah - there is no deity"}}}});
  // Only these five juz entries exist, so the windows see no others.
  dir.writeIni("/data/juz.ini", {{"juz",
                                  {{"1", "1-7:1@1"},
                                   {"2", "1-141:2@1"},
                                   {"3", "142-252:2@2"},
                                   {"4", "253-286:2@3"},
                                   {"5", "1-6:114@30"}}}});
  // Information entries exist only for the two searchable texts, not for the picture text.
  dir.writeIni("/data/trn.ini",
               {{"wardan", {{"name", "English - Saheeh International"}, {"licence", "ISC"}}},
                {"qur_a", {{"name", "Arabic"}, {"source", "Tanzil"}}}});
  // An empty file under /temp, where the windows later write pages such as the detail window's
  // HTML.
  dir.write("/temp/.keep", "");
}

}  // namespace qalamora::test
