/*
 * Reads a whole file through ReadablePath and turns its <quran> tags into green font tags; a
 * failed read gives empty text.
 */
#include "storage/entry_file.h"

#include "storage/atomic_file.h"
#include "storage/reader_overlay.h"

namespace qalamora {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes past the inserted text, so a replacement is never scanned again.
  for (size_t pos = text.find(from); pos != std::string::npos;
       pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

}  // namespace

std::string ReadFile_simpan(std::string_view fullPath) {
  std::string text;
  if (!ReadWholeFile(ReadablePath(fullPath), text)) return "";
  ReplaceAll(text, "<quran>", "<font color=green>");
  ReplaceAll(text, "</quran>", "</font>");
  return text;
}

}  // namespace qalamora
