#pragma once
// Windows get their HTML views from a factory: the program makes WebEngine
// views, tests that do not look at rendering make light doubles.
#include <QWidget>
#include <functional>

#include "html_view.h"

namespace qalamora {

class ProgramFolder;

struct ViewParts {
  QWidget* widget = nullptr;  // owned by the parent given to the factory
  HtmlView* view = nullptr;   // the same object, seen through the contract
};

using HtmlViewFactory = std::function<ViewParts(QWidget* parent)>;

// WebEngine views whose shown strings resolve against the program's temp
// folder and whose printer choice goes through the modal runner.
HtmlViewFactory WebViewFactory(const ProgramFolder& folder);

}  // namespace qalamora
