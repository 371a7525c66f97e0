#pragma once
// INI files that hold both shipped content and what the reader or an importer
// added: the catalogue (the reader's choice of texts, imported texts) and the
// translation notes (imported texts). A rebuild rewrites the shipped sections
// and keeps the rest.
#include <string>
#include <utility>
#include <vector>

#include "storage/ini_document.h"

namespace qalamora::data {

struct IniSection {
  std::string name;
  std::vector<std::pair<std::string, std::string>> keys;
};

// CRLF bytes of the sections in order.
std::string ComposeIni(const std::vector<IniSection>& sections);

// The shipped sections in order, with the values of `readerKeys` taken from
// `existing` where it has them, then every other section of `existing` with
// its keys and values.
std::string ComposeShippedIni(std::vector<IniSection> shipped, const IniDocument& existing,
                              const std::vector<std::string>& readerKeys);

// The document of a file, empty when the file is missing.
IniDocument ReadIniDocument(const std::string& programPath);

}  // namespace qalamora::data
