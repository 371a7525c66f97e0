#pragma once
// The settings file "\data\texture.ini": created with every key when it is
// missing; otherwise only the keys it lacks are added, so a reader's value is
// never changed.
#include <string>
#include <vector>

#include "common/shipped_file.h"
#include "common/shipped_ini.h"
#include "storage/ini_document.h"

namespace qalamora::data {

// Every key with the value a new folder starts with. The text settings take
// the Restore Default values of the text settings dialog (a missing size
// reads "0", which would give every verse page a font size of 0); the
// picture and selection counts follow the catalogue's "inuse" keys, and the
// extraction pages show the Arabic verse.
std::vector<IniSection> DefaultSettings(const IniDocument& catalogue);

// Creates or completes the settings file below `root`.
ShippedWrite EnsureSettingsFile(const std::string& root);

}  // namespace qalamora::data
