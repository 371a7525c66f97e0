/*
 * Writes the HTML for one or two Mushaf pages. PageWriter walks each page's verse ordinals from
 * MushafLayout and reads every verse's Uthmani text and each surah's name from the Mushaf files.
 * It wraps them in a header of surah names, quarter and juz marks, and a footer with the page
 * number. BuildMushafPage puts the pages into one document with the font, style and script, and
 * the script sends the reader's actions back as "?" links.
 */
#include "mushaf/mushaf_page.h"

#include "mushaf/mushaf_files.h"
#include "mushaf/mushaf_layout.h"
#include "quran/surah_table.h"
#include "quran/verse_ordinal.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "text/html_text.h"
#include "text/url_path.h"
#include "text/windows1256.h"

namespace qalamora {
namespace {

// Sizes follow the page's height (--h), so a page keeps its lines at every zoom.
constexpr std::string_view kStyle =
    "html,body{margin:0;padding:0;background:#d8d0bc}"
    ".spread{display:flex;justify-content:center;align-items:flex-start;padding:12px 0}"
    ".page{box-sizing:border-box;width:calc(var(--h)*0.66);height:var(--h);background:#fffcf0;"
    "color:#161616;box-shadow:0 0 6px rgba(0,0,0,.35);display:flex;flex-direction:column;"
    "padding:calc(var(--h)*0.03) calc(var(--h)*0.035);font-family:'Mushaf',serif}"
    ".head,.foot{flex:none;display:flex;justify-content:space-between;color:#6a5420;"
    "font-family:'Amiri',serif;font-size:calc(var(--h)*0.02)}"
    ".head{border-bottom:1px solid #b89c55}"
    ".foot{justify-content:center;border-top:1px solid #b89c55}"
    ".body{flex:1;overflow:hidden;display:flex;flex-direction:column;justify-content:space-between;"
    "border:3px double #b89c55;margin:.4em 0;padding:.1em .5em;font-size:calc(var(--h)*0.034);"
    "line-height:1.95}"
    ".opening .body{justify-content:center}"
    ".t{margin:0;text-align:justify;text-align-last:center}"
    ".opening .t{text-align:center}"
    ".sh{margin:.15em 0;text-align:center;border:2px solid #b89c55;background:#f3e9c8;"
    "line-height:1.6}"
    ".b{text-align:center}"
    "a.v{color:inherit;text-decoration:none}"
    "a.v:hover{background:#efe2b8}"
    "a.v.m{background:#f0cf72}"
    ".e{color:#7a5a12;white-space:nowrap}";

// Shrinks a page's text to fit its frame; the reader's clicks, wheel and
// double-clicks become the window's commands ("?" links, which the view cancels).
constexpr std::string_view kScript =
    "function fit(){for(const b of document.querySelectorAll('.body')){b.style.fontSize='';"
    "let s=parseFloat(getComputedStyle(b).fontSize);"
    "while(b.scrollHeight>b.clientHeight+1&&s>4){s*=0.97;b.style.fontSize=s+'px';}}}"
    "function go(c){location.href='?'+c;}"
    "function mark(v){for(const m of document.querySelectorAll('a.v.m'))m.classList.remove('m');"
    "v.classList.add('m');go('mark='+v.dataset.k);}"
    "addEventListener('load',fit);addEventListener('resize',fit);"
    "document.addEventListener('click',e=>{const v=e.target.closest('a.v');"
    "if(v){e.preventDefault();if(!getSelection().toString())mark(v);}});"
    // Text selected for copying is what Copy takes, not a marked verse.
    "document.addEventListener('selectionchange',()=>{"
    "if(!getSelection().toString()||!document.querySelector('a.v.m'))return;"
    "for(const m of document.querySelectorAll('a.v.m'))m.classList.remove('m');go('mark=');});"
    "document.addEventListener('mousedown',e=>{const v=e.target.closest('a.v');"
    "if(v&&e.button===2)mark(v);});"
    "document.addEventListener('dblclick',e=>{const v=e.target.closest('a.v');"
    "if(v)go('open='+v.dataset.k);});"
    "let turned=false;"
    "document.addEventListener('wheel',e=>{if(e.ctrlKey){e.preventDefault();"
    "go(e.deltaY<0?'zoomin':'zoomout');return;}"
    "const d=document.scrollingElement;if(turned)return;"
    "if(e.deltaY>0&&d.scrollTop+innerHeight>=d.scrollHeight-1){turned=true;go('next');}"
    "else if(e.deltaY<0&&d.scrollTop<=0){turned=true;go('previous');}},{passive:false});";

// Gives "surah_verse", for example "2_255". This is the key in the text file, the data-k of each
// verse link, and the value of the "mark=" and "open=" commands.
std::string VerseKey(SurahVerse v) {
  return std::to_string(v.surah) + "_" + std::to_string(v.verse);
}

class PageWriter {
 public:
  PageWriter(const ProgramFolder& folder, const MushafLayout& layout, int marked)
      : folder_(folder), layout_(layout), marked_(marked) {}

  // For a page FirstOf refuses, first and end are both 0, so the verse loop writes nothing.
  std::string Page(int page) {
    const int first = layout_.FirstOf(page), end = layout_.EndOf(page);
    std::string body;
    bool inText = false;
    for (int ordinal = first; ordinal < end; ++ordinal) {
      const SurahVerse v = VerseAtOrdinal(ordinal);
      // A new surah closes the open paragraph, so its title and basmala sit between paragraphs
      // rather than inside one.
      if (v.verse == 1) {
        if (inText) body += "</p>";
        inText = false;
        body += "<div class=sh>" + SurahTitle(v.surah) + "</div>";
        // Al-Fatihah's first verse is the basmala itself; al-Taubah has none.
        if (v.surah != 1 && v.surah != 9) body += "<div class=b>" + Text({1, 1}) + "</div>";
      }
      // inText tracks an open <p>. It is closed at each surah start and once more after the last
      // verse.
      if (!inText) body += "<p class=t>";
      inText = true;
      body += Verse(ordinal, v);
    }
    if (inText) body += "</p>";
    // Pages 1 and 2 get the "opening" class, which the style centres both down the page and along
    // each line.
    const bool opening = page <= 2;
    return std::string("<div class='page") + (opening ? " opening" : "") + "' id=p" +
           std::to_string(page) + "><div class=head><span>" + HeadSurahs(first, end) +
           "</span><span>" + HeadMarks(page, first, end) + "</span></div><div class=body>" + body +
           "</div><div class=foot>" + ArabicIndicNumber(page) + "</div></div>";
  }

 private:
  // The text is escaped before it goes into the markup.
  std::string Text(SurahVerse v) const { return EscapedMarkup(MushafVerseText(folder_, v)); }

  // The name comes from the layout file's "surah" section, keyed by the surah number.
  std::string SurahTitle(int surah) const {
    return "\xD8\xB3\xD9\x88\xD8\xB1\xD8\xA9 " +  // "surah"
           EscapedMarkup(ReadIniValue(folder_, kMushafLayoutFile, "surah", std::to_string(surah)));
  }

  std::string Verse(int ordinal, SurahVerse v) const {
    const std::string key = VerseKey(v);
    // The hover title is TranslateKey's text for the key, converted from Windows-1256 to UTF-8,
    // with " - sajdah" added for a verse of prostration.
    const std::string name = Windows1256ToUtf8(TranslateKey(key, 2, "", "Surah")) +
                             (layout_.IsSajdah(ordinal) ? " - sajdah" : "");
    // The font draws Arabic-Indic digits as the verse-end mark with its number.
    return "<a class='v" + std::string(ordinal == marked_ ? " m" : "") + "' data-k=" + key +
           " title='" + EscapedMarkup(name) + "' href='?mark=" + key + "'>" + Text(v) +
           "&nbsp;<span class=e>" + ArabicIndicNumber(v.verse) + "</span></a> ";
  }

  // Names every surah from the one holding the page's first verse to the one holding its last,
  // joined by " - ".
  std::string HeadSurahs(int first, int end) const {
    std::string out;
    for (int s = VerseAtOrdinal(first).surah; s <= VerseAtOrdinal(end - 1).surah; ++s)
      out += (out.empty() ? "" : " - ") + SurahTitle(s);
    return out;
  }

  // Each hizb quarter that starts on the page, and the page's juz.
  std::string HeadMarks(int page, int first, int end) const {
    std::string out;
    for (int ordinal = first; ordinal < end; ++ordinal) {
      // QuarterStartingAt is 0 for most verses, so only a verse where a quarter starts adds a
      // mark.
      const int quarter = layout_.QuarterStartingAt(ordinal);
      // A juz is two hizb of four quarters; its start is named as the juz.
      if (quarter == 0 || (quarter - 1) % 8 == 0) continue;
      // Quarter 6, for example, gives hizb 2 and part 1. Quarter 5 gives hizb 2 and part 0, whose
      // prefix is empty.
      const int hizb = (quarter - 1) / 4 + 1, part = (quarter - 1) % 4;
      static constexpr const char* kParts[] = {"", "\xC2\xBC ", "\xC2\xBD ", "\xC2\xBE "};
      out += "\xDB\x9E " + std::string(kParts[part]) + "\xD8\xA7\xD9\x84\xD8\xAD\xD8\xB2\xD8\xA8 " +
             ArabicIndicNumber(hizb) + " - ";  // "al-hizb"
    }
    return out + "\xD8\xA7\xD9\x84\xD8\xAC\xD8\xB2\xD8\xA1 " +  // "al-juz"
           ArabicIndicNumber(layout_.JuzOfPage(page));
  }

  const ProgramFolder& folder_;
  const MushafLayout& layout_;
  int marked_;
};

}  // namespace

// An even page steps back to the odd page before it, so 6 gives {5, 6}, and so does 5.
std::vector<int> MushafSpread(int page, bool facingPages) {
  if (!facingPages) return {page};
  const int right = page % 2 == 1 ? page : page - 1;
  // A right page with no page after it in the Mushaf is shown alone.
  if (right + 1 > kMushafPageCount) return {right};
  return {right, right + 1};
}

// Each decimal digit becomes two UTF-8 bytes, 0xD9 and then 0xA0 plus the digit, so 7 gives 0xD9
// 0xA7. Other characters, such as a minus sign, are dropped.
std::string ArabicIndicNumber(int number) {
  std::string out;
  for (char c : std::to_string(number)) {
    if (c < '0' || c > '9') continue;
    out += "\xD9";
    out += static_cast<char>(0xA0 + (c - '0'));
  }
  return out;
}

// The text file keeps one section per surah number, keyed by "surah_verse".
std::string MushafVerseText(const ProgramFolder& folder, SurahVerse verse) {
  return ReadIniValue(folder, kMushafTextFile, std::to_string(verse.surah), VerseKey(verse));
}

std::string BuildMushafPage(const ProgramFolder& folder, const MushafLayout& layout,
                            const MushafPageRequest& request) {
  // One writer serves every requested page, so the marked verse is highlighted on whichever page
  // holds it.
  PageWriter writer(folder, layout, request.marked);
  std::string pages;
  for (int page : request.pages) pages += writer.Page(page);
  const std::string title =
      "Page " + (request.pages.empty() ? std::string() : std::to_string(request.pages.front()));
  const int zoom = request.zoom;
  // The zoom percent becomes the --h factor with two decimals: 125 gives "1.25", 105 gives "1.05"
  // and 50 gives "0.50". The script's turned flag is never cleared, so one document sends at most
  // one "next" or "previous".
  return "<!DOCTYPE html><html lang=ar dir=rtl><head><meta charset='utf-8'><title>" + title +
         "</title><style>@font-face{font-family:'Mushaf';src:url('" +
         UrlPath(folder.Path(kFontFolder)) + std::string(kMushafFontName) +
         "')}body{--h:calc((100vh - 24px)*" + std::to_string(zoom / 100) + "." +
         (zoom % 100 < 10 ? "0" : "") + std::to_string(zoom % 100) + ")}" + std::string(kStyle) +
         "</style><script>" + std::string(kScript) + "</script></head><body><div class=spread>" +
         pages + "</div></body></html>";
}

}  // namespace qalamora
