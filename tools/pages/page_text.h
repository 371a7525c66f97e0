#pragma once
// How a plain-text verse of a translation becomes the bytes of its entry in a
// text file. The entry reaches the verse page as HTML, and the program's entry
// reader drops every "/" and "\", so characters with a meaning there are
// written as HTML character references; so are letters that Windows-1256 lacks
// when a text is kept in that code page with references.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qalamora::data {

enum class TextEncoding {
  kWindows1256,                // exact or not at all
  kWindows1256WithReferences,  // missing letters as &#N;
  kUtf8,                       // shown alone, in a page that declares utf-8
};

struct PageTextOptions {
  TextEncoding encoding = TextEncoding::kWindows1256;
  // Farsi yeh U+06CC as the Windows-1256 letter of the same shape: Arabic yeh
  // where it joins the next letter, alef maksura where it ends a word.
  bool farsiYehToArabic = false;
};

// What preparing a text changed, added up over its verses.
struct PageTextChanges {
  std::map<char32_t, long> references;  // letters written as &#N;
  long farsiYeh = 0;
  long controlCharacters = 0;  // C1 controls read as the Windows-1252 characters they stand for
  long slashes = 0;            // "/" and "\"
  long markup = 0;             // "&", "<", ">"
  long quotePairs = 0;         // verses starting and ending with the same quotation mark
  long blanks = 0;             // verses whose tabs, line breaks or runs of blanks became one space
};

// The entry bytes of one verse (UTF-8 in). nullopt when the encoding is
// kWindows1256 and the verse holds a character that code page lacks.
std::optional<std::string> PreparePageText(std::string_view utf8, const PageTextOptions& options,
                                           PageTextChanges& changes);

// One line for trn.ini saying what was changed, or that nothing was.
std::string DescribeChanges(const PageTextChanges& changes);

// Strict UTF-8: no overlong forms, surrogates or truncated sequences.
bool IsValidUtf8(std::string_view bytes);

}  // namespace qalamora::data
