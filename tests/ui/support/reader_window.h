#pragma once
// The main window on a small program folder with fake views and a scripted
// prompter, and a modal driver that works the dialogs it opens.
#include <QDialog>
#include <QToolBar>
#include <QToolButton>
#include <deque>
#include <functional>
#include <memory>

#include "support/fake_html_view.h"
#include "support/reader_folder.h"
#include "support/scripted_prompter.h"
#include "ui/main_window/frm_quran.h"
#include "ui/main_window/quran_tab.h"
#include "ui/widgets/modal_runner.h"

namespace qalamora::test {

// Each modal dialog is handed to the next step; with no step left it is
// rejected. Every dialog opened is recorded by its object name.
class DialogDriver {
 public:
  using Step = std::function<int(QDialog&)>;
  DialogDriver() {
    SetModalDriver([this](QDialog& dialog) {
      opened.push_back(dialog.objectName());
      if (steps.empty()) {
        dialog.reject();
        return int(QDialog::Rejected);
      }
      const Step step = steps.front();
      steps.pop_front();
      return step(dialog);
    });
  }
  ~DialogDriver() { SetModalDriver({}); }
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  std::deque<Step> steps;
  QStringList opened;
};

struct ReaderWindow {
  // `savedVerse` is the "verse" the last exit saved (none when empty).
  explicit ReaderWindow(const std::string& savedVerse = "", SettingValues config = {},
                        SettingValues execute = {})
      : reader(WithVerse(savedVerse, std::move(execute)), std::move(config)) {
    window = std::make_unique<frmQuran>(reader.folder, prompter, views.factory());
    verseView = views.made.front();
    window->Start();
  }
  std::string key() const { return window->GetKey(); }
  // The toolbar button with this key, as the reader clicks it.
  QToolButton* button(const char* key) const {
    return window->Toolbar1->findChild<QToolButton*>(QString::fromLatin1(key));
  }

  static SettingValues WithVerse(const std::string& verse, SettingValues execute) {
    if (!verse.empty()) execute.insert(execute.begin(), {Setting::kVerse, verse});
    return execute;
  }

  ReaderFolder reader;
  ScriptedPrompter prompter;
  FakeViews views;
  DialogDriver driver;
  std::unique_ptr<frmQuran> window;
  FakeHtmlView* verseView = nullptr;
};

}  // namespace qalamora::test
