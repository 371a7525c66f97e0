#pragma once
// What the program asks of an HTML view. The desktop program implements it on
// Qt WebEngine; tests use a small double. Plain C++ so the core can call it.
#include <functional>
#include <string>

namespace qalamora {

class HtmlView {
 public:
  virtual ~HtmlView() = default;
  // Navigate to a file (a program path; "\" or "/" separators).
  virtual void ShowFile(const std::string& path) = 0;
  // Show this markup (bytes in the program's code page) as the page.
  virtual void ShowString(const std::string& html) = 0;
  // Copies the selection, or the whole page's text when nothing is selected.
  virtual void Copy() = 0;
  virtual void SelectAll() = 0;
  // Print the current page framed by the template file; false when printing was cancelled or
  // failed.
  virtual bool PrintWithTemplate(const std::string& templatePath) = 0;
  // Called with the URL of a link before it is followed; setting cancel stops it.
  std::function<void(const std::string& url, bool& cancel)> BeforeNavigate;
};

}  // namespace qalamora
