#pragma once
// The catalogue of verse texts and translations: one section per text, named by
// the text, in display order; its keys say whether the text is offered, chosen
// and how it is shown.
#include <string>
#include <string_view>
#include <vector>

#include "storage/data_files.h"

namespace qalamora {

class ProgramFolder;

// The verse picture pseudo-text: it has no text file, only "/pngs/" pictures.
inline constexpr std::string_view kPictureText = "qur_real";

// Section names in file order.
std::vector<std::string> CatalogueTexts(const ProgramFolder& folder);

// One key of a text's section, empty when absent.
std::string CatalogueValue(const ProgramFolder& folder, std::string_view text,
                           std::string_view key);

// Sections with "avail" = "1", in file order.
std::vector<std::string> OfferedTexts(const ProgramFolder& folder);

// The name the choice dialogs show: "listname", plus " (Requires CD)" when the
// text's entries come from the CD copy.
std::string ChoiceName(const ProgramFolder& folder, std::string_view text);

}  // namespace qalamora
