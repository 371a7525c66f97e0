/*
 * Shows one verse in one chosen text, in a view made by the HtmlViewFactory. Combo1 lists the
 * texts from SingleVerseTextList. ShowChosen draws the host's current key in the listed text,
 * while vwQuranSingle takes its own key and text and selects the matching entry through
 * ChooseText. Both draw with viewVersEZ into view_ and title Frame1 with SingleVerseCaption.
 */
#include "ui/dialogs/frm_quran_single.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "quran/single_verse_choice.h"
#include "quran/single_verse_page.h"
#include "quran/text_catalogue.h"
#include "ui/main_window/verse_host.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

frmQuranSingle::frmQuranSingle(const ProgramFolder& folder, VerseHost& host,
                               const HtmlViewFactory& views, QWidget* parent)
    : QDialog(parent), folder_(folder), host_(host) {
  setObjectName(QStringLiteral("frmQuranSingle"));
  setWindowTitle(QStringLiteral("View Single"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  for (const std::string& item : SingleVerseTextList(folder_)) Combo1->addItem(ToQString(item));
  Command1 = new QPushButton(QStringLiteral("&Show"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("&Close"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  // The factory builds the widget inside Frame1 and returns it with its view. The widget goes into
  // the layout, and view_ is what the drawing calls use.
  const ViewParts parts = views(Frame1);
  WOW2Ctl1 = parts.widget;
  WOW2Ctl1->setObjectName(QStringLiteral("WOW2Ctl1"));
  view_ = parts.view;

  auto* top = new QHBoxLayout;
  top->addWidget(Combo1, 1);
  top->addWidget(Command1);
  auto* frameLayout = new QVBoxLayout(Frame1);
  frameLayout->addWidget(WOW2Ctl1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(Frame1, 1);
  layout->addLayout(bottom);
  resize(640, 420);

  connect(Command1, &QPushButton::clicked, this, &frmQuranSingle::ShowChosen);
  connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
}

// Returns without change when the entry cannot be converted or FindChosenText finds no text, so
// the previous page and title stay.
void frmQuranSingle::ShowChosen() {
  const auto item = ToProgramText(Combo1->currentText());
  if (!item) return;
  const auto text = FindChosenText(folder_, *item);
  if (!text) return;
  const std::string key = host_.GetKey();
  viewVersEZ(folder_, key, *text, *view_);
  Frame1->setTitle(ToQString(SingleVerseCaption(key, *item)));
}

// Selects the entry named by ChoiceName for this text; when no entry matches, the selection stays
// as it was.
void frmQuranSingle::ChooseText(const std::string& text) {
  const int index = Combo1->findText(ToQString(ChoiceName(folder_, text)));
  if (index >= 0) Combo1->setCurrentIndex(index);
}

// The text is drawn even when its name is not in the list, so the title can then name a text other
// than the selected entry.
void frmQuranSingle::vwQuranSingle(const std::string& key, const std::string& text) {
  const std::string item = ChoiceName(folder_, text);
  ChooseText(text);
  viewVersEZ(folder_, key, text, *view_);
  Frame1->setTitle(ToQString(SingleVerseCaption(key, item)));
}

}  // namespace qalamora
