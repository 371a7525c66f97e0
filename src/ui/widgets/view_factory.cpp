/*
 * Builds the factory that makes WebEngine views for the windows. It resolves the temp folder once
 * and installs the page night-style hook. Each call creates a view whose printer choice runs a
 * print dialog through the modal runner.
 */
#include "ui/widgets/view_factory.h"

#include <QPrintDialog>

#include "storage/atomic_file.h"
#include "storage/program_folder.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/night_look.h"
#include "view/qt/view_profile.h"
#include "view/qt/web_html_view.h"

namespace qalamora {

HtmlViewFactory WebViewFactory(const ProgramFolder& folder) {
  const QString temp = QString::fromStdString(ToFsPath(folder.Path("/temp")));
  SetNightStyleHook(&SetPageNightStyle);
  return [temp](QWidget* parent) {
    auto* view = new WebHtmlView(parent);
    view->setBaseFolder(temp);
    view->choosePrinter = [view](QPrinter& printer) {
      QPrintDialog dialog(&printer, view->window());
      return RunModal(dialog) == QDialog::Accepted;
    };
    return ViewParts{view, view};
  };
}

}  // namespace qalamora
