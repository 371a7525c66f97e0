#pragma once
// The lookup editor: a lookup typed beside the syntax page and the lists of
// surah and book numbers, then run in the main window.
#include <QDialog>
#include <functional>
#include <string>

#include "storage/program_folder.h"
#include "ui/widgets/view_factory.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qalamora {

class frmLookup : public QDialog {
  Q_OBJECT

 public:
  frmLookup(const ProgramFolder& folder, const HtmlViewFactory& views, QWidget* parent = nullptr);

  // Runs the typed text in the main window's lookup box, which checks it.
  std::function<void(const QString& text)> RunLookup;

  void Lookup();

  QLabel* Label1;
  QLineEdit* Text1;
  QPushButton* Command1;  // "Lookup"
  QWidget* WebBrowser1;   // the syntax page
  QListWidget* List1;     // "Surah Info"
  QListWidget* List2;     // "Hadith Kitab Info"
  HtmlView* view = nullptr;
};

}  // namespace qalamora
