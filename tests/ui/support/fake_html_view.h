#pragma once
// A light HTML view for window tests that do not look at rendering: it
// records what the window asked of it.
#include <QWidget>
#include <string>
#include <vector>

#include "html_view.h"
#include "ui/widgets/view_factory.h"

namespace qalamora::test {

class FakeHtmlView : public QWidget, public HtmlView {
 public:
  using QWidget::QWidget;

  void ShowFile(const std::string& path) override { files.push_back(path); }
  void ShowString(const std::string& html) override { strings.push_back(html); }
  void Copy() override { ++copies; }
  void SelectAll() override { ++selectAlls; }
  bool PrintWithTemplate(const std::string& templatePath) override {
    printTemplates.push_back(templatePath);
    return true;
  }

  // A link clicked by the reader: what the window's handler answered.
  bool Click(const std::string& url) {
    bool cancel = false;
    if (BeforeNavigate) BeforeNavigate(url, cancel);
    return cancel;
  }

  std::vector<std::string> files, strings, printTemplates;
  int copies = 0, selectAlls = 0;
};

// Makes fake views and remembers each, newest last.
struct FakeViews {
  std::vector<FakeHtmlView*> made;
  HtmlViewFactory factory() {
    return [this](QWidget* parent) {
      auto* view = new FakeHtmlView(parent);
      made.push_back(view);
      return ViewParts{view, view};
    };
  }
};

}  // namespace qalamora::test
