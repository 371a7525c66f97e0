#pragma once
// Showing a generated page: written into the temp folder, then opened in a view.
#include <string_view>

namespace qalamora {

class HtmlView;
class ProgramFolder;

// Writes the page and shows it, or shows the temp-page error text in the view.
void ShowTempPage(const ProgramFolder& folder, std::string_view content, std::string_view name,
                  HtmlView& view);

}  // namespace qalamora
