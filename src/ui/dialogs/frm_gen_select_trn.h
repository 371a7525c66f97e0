#pragma once
// The translation picker of an extraction: one translation for the verses.
#include <QDialog>
#include <string>

#include "storage/program_folder.h"

class QListWidget;
class QPushButton;

namespace qalamora {

class frmGenSelectTrn : public QDialog {
  Q_OBJECT

 public:
  explicit frmGenSelectTrn(const ProgramFolder& folder, QWidget* parent = nullptr);

  // The catalogue section of the chosen translation; empty until "&Continue".
  const std::string& Translation() const { return translation_; }
  void Continue();

  QListWidget* List1;
  QPushButton* Command1;  // "&Continue"
  QPushButton* Command2;  // "&Cancel"

 private:
  std::string translation_;
};

}  // namespace qalamora
