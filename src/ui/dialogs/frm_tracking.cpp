/*
 * Builds the statistics window: two report lists side by side, verses per surah and hadith per
 * book, each under a percent label and a count label. LoadStats reads a ReadingStats from the
 * folder and fills the labels and lists. The Clear button opens frmStatsClear modally and reloads
 * the figures only when that dialog is accepted.
 */
#include "ui/dialogs/frm_tracking.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "records/reading_stats.h"
#include "ui/dialogs/frm_stats_clear.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/named.h"
#include "ui/widgets/program_text.h"

namespace qalamora {
namespace {

// Makes a flat five-column report list whose first column stretches while the other four fit their
// contents. The array reference type requires exactly five column names.
QTreeWidget* ReportList(QWidget* parent, const char* name, const char* const (&columns)[5]) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  QStringList headers;
  for (const char* column : columns) headers << QString::fromLatin1(column);
  list->setHeaderLabels(headers);
  list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int c = 1; c < 5; ++c)
    list->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  return list;
}

// Replaces the list's rows with one row per StatsRow: name, total, read, unread and percent. The
// four numbers are right-aligned and the row key is kept under Qt::UserRole.
void Fill(QTreeWidget* list, const std::vector<StatsRow>& rows) {
  list->clear();
  QList<QTreeWidgetItem*> items;
  for (const StatsRow& row : rows) {
    auto* item =
        new QTreeWidgetItem({ToQString(row.text), ToQString(row.total), ToQString(row.read),
                             ToQString(row.unread), ToQString(row.percent)});
    item->setData(0, Qt::UserRole, ToQString(row.key));
    for (int c = 1; c < 5; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    items << item;
  }
  // The rows are collected first and added to the list in one call.
  list->addTopLevelItems(items);
}

}  // namespace

frmTracking::frmTracking(const ProgramFolder& folder, Prompter& prompter, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter) {
  setObjectName(QStringLiteral("frmTracking"));
  setWindowTitle(QStringLiteral("Qalamora Statistics"));
  Label1 = Named(new QLabel(this), "Label1");
  Label2 = Named(new QLabel(this), "Label2");
  ListView1 = ReportList(this, "ListView1", kSurahColumns);
  Label3 = Named(new QLabel(this), "Label3");
  Label4 = Named(new QLabel(this), "Label4");
  ListView2 = ReportList(this, "ListView2", kBookColumns);
  Command2 = new QPushButton(QStringLiteral("Clea&r"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command1 = new QPushButton(QStringLiteral("&Close"), this);
  Command1->setObjectName(QStringLiteral("Command1"));

  auto* lists = new QHBoxLayout;
  // Each column stacks a percent label, a count label and a list, with the list taking the spare
  // height. The two columns share the width equally.
  const auto column = [lists](QLabel* percent, QLabel* count, QTreeWidget* list) {
    auto* box = new QVBoxLayout;
    box->addWidget(percent);
    box->addWidget(count);
    box->addWidget(list, 1);
    lists->addLayout(box, 1);
  };
  column(Label1, Label2, ListView1);
  column(Label3, Label4, ListView2);
  auto* buttons = ButtonRow({Command2, Command1});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);
  resize(860, 520);

  // Close accepts rather than rejects, and nothing is saved here.
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Command2, &QPushButton::clicked, this, &frmTracking::OpenClear);
  LoadStats();
}

void frmTracking::LoadStats() {
  // The Quran figures come from the top-level fields, the hadith figures from the nested hadith
  // part.
  const ReadingStats stats = qalamora::LoadStats(folder_);
  Label1->setText(ToQString(stats.quranPercentText));
  Label2->setText(ToQString(stats.quranCountText));
  Fill(ListView1, stats.surahs);
  Label3->setText(ToQString(stats.hadith.percentText));
  Label4->setText(ToQString(stats.hadith.countText));
  Fill(ListView2, stats.hadith.rows);
}

void frmTracking::OpenClear() {
  frmStatsClear dialog(folder_, prompter_, this);
  // frmStatsClear accepts after Clear even when a question was declined, so the figures may reload
  // unchanged. Cancel skips the reload.
  if (RunModal(dialog) == QDialog::Accepted) LoadStats();
}

}  // namespace qalamora
