#pragma once
// The detailed verse window: one verse with a word highlighted, opened by the
// word index (viewVerseX) and the searches (viewVerseY).
#include <QDialog>
#include <string>

#include "storage/program_folder.h"
#include "ui/widgets/view_factory.h"

class QGroupBox;
class QPushButton;

namespace qalamora {

struct QuranSession;
class VerseHost;

class frmInAction : public QDialog {
  Q_OBJECT

 public:
  frmInAction(const ProgramFolder& folder, VerseHost& host, const HtmlViewFactory& views,
              QWidget* parent = nullptr);

  QGroupBox* Frame1;
  QWidget* WOW2Ctl1;
  QPushButton* cmdLoad;       // "&Load in Verse Board"
  QPushButton* cmdClose;      // "&Close"
  QPushButton* cmdFavourite;  // "&My Favourite"
  HtmlView* view() const { return view_; }
  const std::string& reference() const { return reference_; }

  // viewVerseX: the verse of reference verse:surah with the session's word.
  void ShowVerseX(const QuranSession& session, const std::string& reference);
  // viewVerseY: verse `key` of `text` with `word`; "&Load in Verse Board" recalls it.
  void ShowVerseY(const std::string& key, const std::string& text, const std::string& word);
  // A search hit: `rowKey` is text id + "#" + verse + "_" + surah, the query as
  // typed (UTF-8). The caption names the verse and the text; what the search
  // matched is highlighted; "&Load in Verse Board" opens the verse in the reader.
  void ShowHit(const std::string& rowKey, const std::string& utf8Query,
               bool letterVariants = false);

  void LoadInVerseBoard();

 private:
  const ProgramFolder& folder_;
  VerseHost& host_;
  HtmlView* view_;
  std::string reference_;
};

}  // namespace qalamora
