/*
 * Reads a UTF-8 file and converts it to Windows-1256 bytes. It succeeds only when the conversion
 * covers every character and the UTF-8 decodes and re-encodes to the same bytes. Otherwise it
 * scans the decoded text and writes the first offending character and its line to err.
 */
#include "common/source_text.h"

#include <algorithm>

#include "storage/atomic_file.h"
#include "text/windows1256.h"
#include "text/windows1256_text.h"

namespace qalamora::data {

bool ReadSourceText(const std::string& fsPath, std::string& windows1256, std::ostream& err) {
  std::string utf8;
  if (!ReadWholeFile(fsPath, utf8)) {
    err << "cannot read " << fsPath << "\n";
    return false;
  }
  Windows1256Text converted = ToWindows1256(utf8);
  // The round trip fails for input that is not valid UTF-8 even when the conversion produced
  // bytes.
  if (converted.bytes && EncodeUtf8(DecodeUtf8(utf8)) == utf8) {
    windows1256 = std::move(*converted.bytes);
    return true;
  }
  // Name the line of the first character that cannot be shipped.
  const std::u32string text = DecodeUtf8(utf8);
  size_t line = 1;
  for (char32_t cp : text) {
    // Lines count from 1, and a newline raises the count before the character itself is tested.
    if (cp == U'\n') ++line;
    if (cp == 0xFFFD || !UnicodeToWindows1256(cp)) {
      err << fsPath << ":" << line << ": "
          << (cp == 0xFFFD ? "text that is not UTF-8" : CodePointName(cp))
          << " cannot be written in Windows-1256\n";
      // Only the first offending character is reported.
      break;
    }
  }
  return false;
}

}  // namespace qalamora::data
