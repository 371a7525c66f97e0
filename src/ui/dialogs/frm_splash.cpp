/*
 * Builds the loading window: a title, an HTML view showing the hadith loading page, two notes and
 * a progress bar. Progress updates the bar and a note as the book tree is built. Every navigation
 * in the view passes through LinkClicked, which turns a link holding '?' into a command. The
 * command calls JuzDirectory or OpenHadith when that callback is set, or closes the window.
 */
#include "ui/dialogs/frm_splash.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "hadith/hadith_loading_page.h"
#include "html_view.h"
#include "storage/software_info.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

frmSplash::frmSplash(const ProgramFolder& folder, const HtmlViewFactory& views, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowTitle(ToQString(GetSoftwareInfo("softwarename")));
  Label1 = new QLabel(QStringLiteral("Welcome to Qalamora 7"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont large = Label1->font();
  large.setPointSizeF(large.pointSizeF() * 1.6);
  large.setBold(true);
  Label1->setFont(large);
  Label2 = new QLabel(QStringLiteral("Please wait for a moment, loading contents..."), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Plain(Label2);
  Label3 = new QLabel(QStringLiteral("Please be patient as our software is loading your session "
                                     "contents. This process will complete in while."),
                      this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setWordWrap(true);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setTextVisible(false);
  // The view factory returns both the widget to lay out and the HtmlView to drive, and both are
  // kept.
  const ViewParts picture = views(this);
  WOW2Ctl1 = picture.widget;
  WOW2Ctl1->setObjectName(QStringLiteral("WOW2Ctl1"));
  WOW2Ctl1->setMinimumSize(420, 140);
  view_ = picture.view;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(WOW2Ctl1, 1);
  layout->addWidget(Label2);
  layout->addWidget(Label3);
  layout->addWidget(ProgressBar1);
  setMinimumWidth(460);

  // Any navigation may be cancelled here by LinkClicked before the view follows it.
  view_->BeforeNavigate = [this](const std::string& url, bool& cancel) {
    LinkClicked(url, cancel);
  };
  view_->ShowString(HadithLoadingPage(folder));
}

void frmSplash::Progress(int value, int maximum, const std::string& label) {
  // The maximum is set before the value, so a value within the new range is not held back by the
  // old range.
  ProgressBar1->setMaximum(maximum);
  ProgressBar1->setValue(value);
  Label2->setText(ToQString(label));
}

void frmSplash::LinkClicked(const std::string& url, bool& cancel) {
  // A link without '?' is left to navigate normally.
  if (url.find('?') == std::string::npos) return;
  // Every '?' link is cancelled, including one that LoadingLinkCommand maps to None.
  cancel = true;
  switch (LoadingLinkCommand(url)) {
    case LoadingLink::JuzDirectory:
      // If the callback is unset, the link is still cancelled and nothing else happens.
      if (JuzDirectory) JuzDirectory();
      break;
    case LoadingLink::OpenHadith:
      if (OpenHadith) OpenHadith();
      break;
    case LoadingLink::Close:
      close();
      break;
    case LoadingLink::None:
      break;
  }
}

}  // namespace qalamora
