#pragma once
// The hadith viewer: one hadith page, reached by its reference, with its own
// pop-up menu. The hadith search lists its hits here too.
#include <QDialog>
#include <string>
#include <vector>

#include "notice.h"
#include "search/hadith_match.h"
#include "storage/program_folder.h"
#include "ui/widgets/view_factory.h"

class QAction;
class QMenu;
class QPushButton;

namespace qalamora {

class Prompter;

class frmHadithSearchShow : public QDialog {
  Q_OBJECT

 public:
  frmHadithSearchShow(const ProgramFolder& folder, Prompter& prompter, const HtmlViewFactory& views,
                      QWidget* parent = nullptr);

  // CreateHadithSearchedPage: shows the hadith with what a search matched
  // highlighted; the messages to show.
  std::vector<Notice> ShowHadith(const std::string& hadithKey, const HadithMatch& match = {});
  HtmlView* view() const { return view_; }

  QWidget* wowHadithShow;
  // Closes the viewer so the main window opens the hadith in the hadith
  // reader, where the reader can go on from it.
  QPushButton* cmdReadOn;
  bool ReadOnAsked() const { return readOnAsked_; }
  QMenu* mnMenuHadith2;
  QAction *mnPrintHadith2, *mnCopyHadith2, *mnHadithTag2, *mnHadithNotes2, *mnHadithFolder2,
      *mnHadithProp2;

  void PrintHadith();
  void CopyHadith();
  // The study records of the hadith on show.
  void TagHadith();
  void HadithNotes();
  void HadithProperties();

 private:
  ProgramFolder folder_;
  Prompter& prompter_;
  HtmlView* view_;
  std::string hadithKey_;  // the hadith on show
  bool readOnAsked_ = false;
};

}  // namespace qalamora
