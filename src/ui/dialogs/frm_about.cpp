/*
 * Builds the About dialog: a title and version line from the software info, a browser page listing
 * each text source, and OK and System Info buttons. The page comes from DataSourcesPage, which
 * turns each source's entries into escaped HTML and makes web addresses into links. System Info
 * tries known viewer programs in turn and falls back to a message through the Prompter.
 */
#include "ui/dialogs/frm_about.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "quran/translation_info.h"
#include "storage/software_info.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"

namespace qalamora {

QString DataSourcesPage(const ProgramFolder& folder) {
  const std::vector<TextSource> sources = TextSources(folder);
  // With no sources the page is a single notice paragraph rather than an empty string.
  if (sources.empty()) return QStringLiteral("<p>No information about the texts was found.</p>");
  QString page;
  for (const TextSource& source : sources) {
    // The section name is the heading unless a "name" entry replaces it; that entry is never
    // listed, wherever it appears among the entries.
    QString heading = ToQString(source.section), entries;
    for (const auto& [key, text] : source.entries) {
      const QString value = ToQString(text);
      if (key == "name") {
        heading = value;
        continue;
      }
      const bool address =
          value.startsWith(QLatin1String("http://")) || value.startsWith(QLatin1String("https://"));
      entries +=
          QStringLiteral("%1: %2<br>")
              .arg(ToQString(key).toHtmlEscaped(),
                   address ? QStringLiteral("<a href=\"%1\">%1</a>").arg(value.toHtmlEscaped())
                           : value.toHtmlEscaped());
    }
    page += QStringLiteral("<p><b>%1</b><br>%2</p>").arg(heading.toHtmlEscaped(), entries);
  }
  return page;
}

frmAbout::frmAbout(const ProgramFolder& folder, Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About..."));
  lblTitle = new QLabel(ToQString(GetSoftwareInfo("softwarename")), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  QFont big = lblTitle->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  lblTitle->setFont(big);
  lblVersion = new QLabel(
      QStringLiteral("Version %1 (%2), %3")
          .arg(ToQString(GetSoftwareInfo("version")), ToQString(GetSoftwareInfo("codename")),
               ToQString(GetSoftwareInfo("manufacturer"))),
      this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  auto* sourcesLabel = new QLabel(QStringLiteral("Texts, their sources and licences:"), this);
  txtSources = new QTextBrowser(this);
  txtSources->setObjectName(QStringLiteral("txtSources"));
  // Links in the sources page open in the system browser rather than inside the dialog.
  txtSources->setOpenExternalLinks(true);
  txtSources->setHtml(DataSourcesPage(folder));
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdSysInfo = new QPushButton(QStringLiteral("&System Info"), this);
  cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));

  auto* buttons = ButtonRow({cmdOK, cmdSysInfo});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitle);
  layout->addWidget(lblVersion);
  layout->addWidget(sourcesLabel);
  // The sources browser takes all extra height as the dialog grows.
  layout->addWidget(txtSources, 1);
  layout->addLayout(buttons);
  resize(560, 420);

  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

QStringList frmAbout::SystemInfoPrograms() {
  return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
          QStringLiteral("lshw-gtk")};
}

// Each name is looked up on the search path; the first one found that also starts detached ends
// the search, and the reader gets the message only when every name fails.
void frmAbout::StartSysInfo() {
  for (const QString& name : SystemInfoPrograms()) {
    const QString program = QStandardPaths::findExecutable(name);
    if (!program.isEmpty() && QProcess::startDetached(program, {})) return;
  }
  prompter_.Message(QStringLiteral("System Information Is Unavailable At This Time"), windowTitle(),
                    PromptIcon::Exclamation, PromptButtons::Ok);
}

}  // namespace qalamora
