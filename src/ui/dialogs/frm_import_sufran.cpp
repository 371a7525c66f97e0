/*
 * Lets the reader pick a CSV file of hadith books, plans the import without writing anything,
 * previews the planned books and their first hadith, then writes the plan with a progress bar and
 * a Stop button. LoadFile builds an ImportPlan into plan_; ShowPlan reads it and Import consumes
 * it, so Import is enabled only after a plan exists. While Import runs, running_ blocks a second
 * run and turns closing into a stop request, and the progress callback polls stopRequested_.
 * imported_ records a completed import for the caller through Imported().
 */
#include "ui/dialogs/frm_import_sufran.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdlib>

#include "storage/program_folder.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"

namespace qalamora {
namespace {

const QString kTitle = QStringLiteral("Import New Sufran");
// The preview holds at most this many hadith rows across all books of the file together.
constexpr int kPreviewRows = 10;
// Longer preview text is cut to this many characters, with "..." appended.
constexpr int kPreviewTextLength = 80;

// The hadith text on one line of the preview: markers and line breaks become spaces, and a
// long text is shortened.
QString PreviewText(const std::string& tost) {
  QString text = ToQString(tost);
  for (const char* marker : {"#SANAD#", "#MATAN#", "#NOTAS#", "<br>"})
    text.replace(QLatin1String(marker), QStringLiteral(" "));
  text = text.simplified();
  // Example: a 100-character text becomes its first 80 characters plus "...", 83 in all.
  if (text.size() > kPreviewTextLength)
    text = text.left(kPreviewTextLength) + QStringLiteral("...");
  return text;
}

// The heading an entry names by its number ("0" or a number outside the book: none).
const HadithEntry* Heading(const HadithBook& book, const std::string& number) {
  // strtoul gives 0 for an empty or non-numeric string, so that also yields no heading. Entries
  // are numbered from 1: "3" refers to entries[2].
  const unsigned long n = std::strtoul(number.c_str(), nullptr, 10);
  return n >= 1 && n <= book.entries.size() ? &book.entries[n - 1] : nullptr;
}

size_t BabCount(const HadithBook& book) {
  size_t babs = 0;
  // Sums the bab of every kitab for the book's summary line.
  for (const KitabIndex& kitab : book.kitabs) babs += kitab.babs.size();
  return babs;
}

}  // namespace

frmImportSufran::frmImportSufran(const ProgramFolder& folder, Prompter& prompter, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter) {
  setObjectName(QStringLiteral("frmImportSufran"));
  setWindowTitle(kTitle);
  txtFile = new QLineEdit(this);
  txtFile->setObjectName(QStringLiteral("txtFile"));
  txtFile->setReadOnly(true);
  txtFile->setPlaceholderText(QStringLiteral("Choose a CSV file of hadith books"));
  cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
  cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
  lblSummary = new QLabel(this);
  lblSummary->setObjectName(QStringLiteral("lblSummary"));
  lblSummary->setWordWrap(true);
  lstPreview = new QTreeWidget(this);
  lstPreview->setObjectName(QStringLiteral("lstPreview"));
  lstPreview->setRootIsDecorated(false);
  lstPreview->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Kitab"),
                               QStringLiteral("Bab"), QStringLiteral("Text")});
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setValue(0);
  cmdImport = new QPushButton(QStringLiteral("&Import"), this);
  cmdImport->setObjectName(QStringLiteral("cmdImport"));
  // Import stays off until LoadFile has produced a valid plan.
  cmdImport->setEnabled(false);
  cmdStop = new QPushButton(QStringLiteral("&Stop"), this);
  cmdStop->setObjectName(QStringLiteral("cmdStop"));
  cmdStop->setEnabled(false);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));

  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(txtFile, 1);
  fileRow->addWidget(cmdBrowse);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fileRow);
  layout->addWidget(lblSummary);
  layout->addWidget(lstPreview, 1);
  layout->addWidget(ProgressBar1);
  layout->addLayout(ButtonRow({cmdImport, cmdStop, cmdClose}));
  resize(640, 420);

  connect(cmdBrowse, &QPushButton::clicked, this, &frmImportSufran::Browse);
  connect(cmdImport, &QPushButton::clicked, this, &frmImportSufran::Import);
  // Only sets the flag; a running import sees it at its next progress callback.
  connect(cmdStop, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
  // Routed through reject() so that closing during an import becomes a stop request.
  connect(cmdClose, &QPushButton::clicked, this, &frmImportSufran::reject);
}

void frmImportSufran::Browse() {
  QFileDialog dialog(this, kTitle, QString(),
                     QStringLiteral("Hadith books (*.csv);;All files (*)"));
  dialog.setObjectName(QStringLiteral("dlgImportSufranFile"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // A cancelled dialog or an empty selection leaves the current plan and preview untouched.
  if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  LoadFile(dialog.selectedFiles().front());
}

void frmImportSufran::LoadFile(const QString& path) {
  // The old plan and preview are cleared first, so a file that cannot be read or planned leaves
  // Import disabled with nothing stale on screen.
  plan_.reset();
  txtFile->setText(path);
  lblSummary->clear();
  lstPreview->clear();
  ProgressBar1->setValue(0);
  cmdImport->setEnabled(false);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    prompter_.Warn(path + QStringLiteral(" cannot be read."), kTitle);
    return;
  }
  const QByteArray bytes = file.readAll();
  // Planning only checks the bytes against the library root and writes nothing, which is why the
  // warning below can say the library is unchanged.
  ImportPlan plan =
      PlanHadithImport(folder_.Root(), std::string_view(bytes.constData(), bytes.size()));
  if (!plan.ok()) {
    lblSummary->setText(QStringLiteral("This file cannot be imported."));
    prompter_.Warn(QFileInfo(path).fileName() + QStringLiteral(": ") +
                       QString::fromStdString(plan.error) +
                       QStringLiteral("\n\nNothing was written; the library is unchanged."),
                   kTitle);
    return;
  }
  plan_ = std::move(plan);
  ShowPlan();
  cmdImport->setEnabled(true);
}

void frmImportSufran::ShowPlan() {
  QStringList lines;
  int rows = 0;
  for (size_t k = 0; k < plan_->books.size(); ++k) {
    const HadithBook& book = plan_->books[k];
    lines << QStringLiteral("Book %1, \"%2\": %3 kitab, %4 bab, %5 hadith")
                 .arg(plan_->firstNumber + static_cast<int>(k))
                 .arg(ToQString(book.title))
                 .arg(book.kitabs.size())
                 .arg(BabCount(book))
                 .arg(book.hadithCount);
    for (const HadithEntry& entry : book.entries) {
      // The row count is shared by all books, so once the limit is reached, later books still get
      // summary lines but add no preview rows.
      if (!entry.isHadith || rows == kPreviewRows) continue;
      // An entry's kitab and bab fields hold entry numbers of heading rows in the same book. The
      // Kitab column shows that heading's kitab field, and the Bab column shows its text.
      const HadithEntry* kitab = Heading(book, entry.kitab);
      const HadithEntry* bab = Heading(book, entry.bab);
      auto* item = new QTreeWidgetItem(
          lstPreview, {ToQString(entry.hadno), kitab ? ToQString(kitab->kitab) : QString(),
                       bab ? PreviewText(bab->tost) : QString(), PreviewText(entry.tost)});
      // The tooltip keeps the full text, unshortened and with its markers.
      item->setToolTip(3, ToQString(entry.tost));
      ++rows;
    }
  }
  lblSummary->setText(lines.join(QLatin1Char('\n')));
  lstPreview->header()->resizeSections(QHeaderView::ResizeToContents);
}

void frmImportSufran::Import() {
  // Also guards against re-entry, since the progress callback pumps events during the run.
  if (!plan_ || running_) return;
  running_ = true;
  stopRequested_ = false;
  // Every control but Stop is disabled because processEvents in the callback lets the reader click
  // them during the run.
  cmdImport->setEnabled(false);
  cmdBrowse->setEnabled(false);
  cmdClose->setEnabled(false);
  cmdStop->setEnabled(true);
  const ImportOutcome outcome = WriteHadithImport(*plan_, [this](int done, int total) {
    ProgressBar1->setMaximum(total);
    ProgressBar1->setValue(done);
    // The Stop button is read between files.
    QCoreApplication::processEvents();
    // Returning false asks the writer to stop; both Stop and closing the window set this flag.
    return !stopRequested_;
  });
  running_ = false;
  cmdStop->setEnabled(false);
  cmdBrowse->setEnabled(true);
  cmdClose->setEnabled(true);
  // A stopped run keeps plan_, so Import can be pressed again for the same file.
  if (outcome.stopped) {
    ProgressBar1->setValue(0);
    cmdImport->setEnabled(true);
    prompter_.Inform(QStringLiteral("The import was stopped. Nothing was written; the library is "
                                    "unchanged."),
                     kTitle);
    return;
  }
  // A failed run also keeps the plan, so the import can be tried again.
  if (!outcome.ok()) {
    cmdImport->setEnabled(true);
    prompter_.Warn(QString::fromStdString(outcome.error), kTitle);
    return;
  }
  imported_ = true;
  // The plan is dropped after success and Import stays disabled, so the file must be loaded again
  // before it can be imported a second time.
  plan_.reset();
  QStringList lines;
  for (const std::string& line : outcome.books) lines << QString::fromStdString(line);
  prompter_.Inform(QStringLiteral("Imported:\n") + lines.join(QLatin1Char('\n')) +
                       QStringLiteral("\n\nThe book is in the hadith book list now."),
                   kTitle);
}

void frmImportSufran::reject() {
  // Closing while the files are written stops the import first.
  if (running_) {
    // The dialog stays open. Close is disabled during the run, so this path is reached through
    // Escape or the window's close box.
    stopRequested_ = true;
    return;
  }
  QDialog::reject();
}

}  // namespace qalamora
