#pragma once
// The Quran reader's state for one run of the program. The main window owns one
// and hands it to the page builders and navigation routines.
#include <string>

namespace qalamora {

class ProgramFolder;

struct QuranSession {
  // Verse key of the current verse (or of a surah, juz or stretch node); GetKey.
  std::string currentKey;
  // Charset of the texts on the main verse page, stored while its translations
  // block is built; empty until the first build.
  std::string pageCharset;
  // Numbers of the current verse, refreshed after each main page (GetSandV).
  int currentSurah = 0, currentVerse = 0;
  // Word to highlight in the verse pop-up page (word index, searches).
  std::string currentWord;
  // The juz tree is the active navigator.
  bool juzMode = false;
  // Carried from start-up to the exit dialog unchanged: the translation-view
  // key and the hadith position ("tran", "cabhead" of section "execute").
  std::string tran, cabhead;
};

// The verse a new session opens on: the verse the reader chose to start on,
// else "verse" of section "execute", or 1_1 when it holds no verse key (never
// saved, or edited into something else).
std::string StartupVerseKey(const ProgramFolder& folder);

// Reads what start-up takes from the settings file: the saved verse as the
// current key, "tran", "cabhead" and the juz mode ("navjuz" = "1").
QuranSession StartQuranSession(const ProgramFolder& folder);

}  // namespace qalamora
