#pragma once
// The hadith loading window: shown while the book tree is built, with the
// build's progress and the start-up picture, whose links are commands.
#include <QDialog>
#include <functional>
#include <string>

#include "storage/program_folder.h"
#include "ui/widgets/view_factory.h"

class QLabel;
class QProgressBar;

namespace qalamora {

class frmSplash : public QDialog {
  Q_OBJECT

 public:
  frmSplash(const ProgramFolder& folder, const HtmlViewFactory& views, QWidget* parent = nullptr);

  // The link commands "navjuz" and "navhad"; "close" closes the window.
  std::function<void()> JuzDirectory;
  std::function<void()> OpenHadith;

  // The build's progress: bar value and maximum, and the progress label.
  void Progress(int value, int maximum, const std::string& label);
  HtmlView* view() const { return view_; }

  QLabel* Label1;  // welcome
  QLabel* Label2;  // please wait; the progress while loading
  QLabel* Label3;  // please be patient
  QProgressBar* ProgressBar1;
  QWidget* WOW2Ctl1;

 private:
  void LinkClicked(const std::string& url, bool& cancel);

  HtmlView* view_;
};

}  // namespace qalamora
