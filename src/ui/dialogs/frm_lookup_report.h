#pragma once
// The lookup report: the log of the last lookup run, opened when an element
// was refused.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace qalamora {

class FrmLookupReport : public QDialog {
  Q_OBJECT

 public:
  // The result when the reader chose to run `verseFirst`.
  static constexpr int kRunVerseFirst = 2;

  // `verseFirst`: the lookup with its surah-first references turned round, or
  // empty; when given, the window says so below the log and offers to run it.
  FrmLookupReport(const std::vector<std::string>& log, const std::string& verseFirst,
                  QWidget* parent = nullptr);

  QLabel* Label1;
  QListWidget* List1;
  QLabel* Label2;         // the verse:surah hint, hidden without one
  QPushButton* Command2;  // "&Run " and the lookup turned round
  QPushButton* Command1;  // "&Close"
};

}  // namespace qalamora
