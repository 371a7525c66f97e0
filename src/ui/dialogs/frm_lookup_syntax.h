#pragma once
// The surah filter: ticked surahs, each with all its verses, run as a lookup.
#include <QDialog>
#include <functional>
#include <string>

class QPushButton;
class QTreeWidget;

namespace qalamora {

class Prompter;

class frmLookupSyntax : public QDialog {
  Q_OBJECT

 public:
  explicit frmLookupSyntax(Prompter& prompter, QWidget* parent = nullptr);

  // Runs the lookup through the lookup box; true when it ran.
  std::function<bool(const std::string& text)> RunLookup;
  // Brings the lookup page to the front.
  std::function<void()> ShowLookupTab;

  // "1-<verses>:<surah>" for each ticked surah in tree order, joined by ";".
  std::string TickedLookup() const;
  void Generate();

  QTreeWidget* TreeView1;
  QPushButton* Command1;  // "&Generate"

 private:
  Prompter& prompter_;
};

}  // namespace qalamora
