#pragma once
// The one boundary between the program's Windows-1256 byte strings and Qt text.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace qalamora {

QString ToQString(std::string_view programBytes);

// Nullopt when the text holds a character Windows-1256 cannot write: typed
// input is refused rather than silently turned into another text.
std::optional<std::string> ToProgramText(const QString& text);

// For text handed to a routine that refuses what it does not know (a verse
// reference): each character the code page lacks becomes "?", which names no
// surah and no number, so the routine answers with its message.
std::string ToProgramTextMarked(const QString& text);

}  // namespace qalamora
