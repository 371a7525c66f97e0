#pragma once
// How the reader's copy of a shipped file the reader changes (settings, text
// and book choices) reads after an upgrade: the new shipped file in its own
// order (the catalogue's order is the order texts are shown in), with every
// value of the reader's copy in place of the shipped one, then what only the
// copy holds. The program never deletes a section or key of these files, so
// nothing comes back that the reader removed, and every choice the reader made
// wins. A damaged copy loses only its own values.
#include <string>

#include "storage/ini_document.h"

namespace qalamora {

IniDocument MergedWithShipped(const std::string& readerBytes, std::string shippedBytes);

}  // namespace qalamora
