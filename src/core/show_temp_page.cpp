/*
 * Writes a generated page into the temp folder with WriteTempFile and opens it there by path, or
 * shows kTempPageError in the view when the write fails.
 */
#include "show_temp_page.h"

#include <string>

#include "html_view.h"
#include "storage/data_files.h"
#include "storage/program_folder.h"
#include "storage/temp_page.h"

namespace qalamora {

void ShowTempPage(const ProgramFolder& folder, std::string_view content, std::string_view name,
                  HtmlView& view) {
  if (!WriteTempFile(folder, content, name)) {
    view.ShowString(std::string(kTempPageError));
    return;
  }
  view.ShowFile(folder.TempFolder() + "/" + std::string(name));
}

}  // namespace qalamora
