#pragma once
// The single-verse text window: the current verse in one chosen text.
#include <QDialog>
#include <string>

#include "storage/program_folder.h"
#include "ui/widgets/view_factory.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace qalamora {

class VerseHost;

class frmQuranSingle : public QDialog {
  Q_OBJECT

 public:
  frmQuranSingle(const ProgramFolder& folder, VerseHost& host, const HtmlViewFactory& views,
                 QWidget* parent = nullptr);

  QComboBox* Combo1;      // the offered texts
  QPushButton* Command1;  // Show
  QPushButton* Command2;  // Close
  QGroupBox* Frame1;
  QWidget* WOW2Ctl1;
  HtmlView* view() const { return view_; }

  // Selects catalogue text `text` in the list.
  void ChooseText(const std::string& text);
  // Show: the main window's current verse in the chosen text.
  void ShowChosen();
  // vwQuranSingle: verse `key` in catalogue text `text`.
  void vwQuranSingle(const std::string& key, const std::string& text);

 private:
  const ProgramFolder& folder_;
  VerseHost& host_;
  HtmlView* view_;
};

}  // namespace qalamora
