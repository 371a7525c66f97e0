/*
 * Builds the text, surah and hit lists of the verse search windows and turns their check marks
 * into a search scope. Text nodes keep the id in Qt::UserRole, the name in kNameRole and the UTF-8
 * flag in kUtf8Role; surah nodes are keyed "root" plus the surah number. SearchCheckedIntoList
 * reads both lists, runs SearchVerses, and for each hit adds a row through SearchRun, calls perHit
 * and updates the found count, while progress reports go to the panels. UncheckedScopeProblem is
 * the check a window makes before searching.
 */
#include "ui/dialogs/search_scope_lists.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <string>

#include "quran/surah_table.h"
#include "text/number_rules.h"
#include "ui/dialogs/running_search_panels.h"
#include "ui/dialogs/search_run.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/program_text.h"

namespace qalamora {
namespace {

// A text node keeps its list name as bytes, for the rows and the progress text.
constexpr int kNameRole = Qt::UserRole + 1;
// ...and whether its verses are UTF-8.
constexpr int kUtf8Role = Qt::UserRole + 2;

QTreeWidgetItem* CheckItem(QTreeWidget& tree, const std::string& key, const std::string& text,
                           bool checked) {
  auto* item = new QTreeWidgetItem(&tree, {ToQString(text)});
  item->setData(0, Qt::UserRole, QByteArray::fromStdString(key));
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
  return item;
}

// The key comes back as the same bytes it was stored as.
std::string KeyOf(const QTreeWidgetItem& item) {
  return item.data(0, Qt::UserRole).toByteArray().toStdString();
}

std::vector<SearchText> CheckedTexts(const QTreeWidget& tree) {
  std::vector<SearchText> texts;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = tree.topLevelItem(i);
    if (item->checkState(0) != Qt::Checked) continue;
    // The SearchText is rebuilt from the three roles FillTextOptions stored; unchecked texts are
    // skipped.
    texts.push_back({KeyOf(*item), item->data(0, kNameRole).toByteArray().toStdString(),
                     item->data(0, kUtf8Role).toBool()});
  }
  return texts;
}

std::vector<int> CheckedSurahs(const QTreeWidget& tree) {
  std::vector<int> surahs;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = tree.topLevelItem(i);
    if (item->checkState(0) == Qt::Checked)
      surahs.push_back(WholeNumber(KeyOf(*item).substr(4)).value_or(0));
  }
  return surahs;
}

}  // namespace

void FillTextOptions(QTreeWidget& tree, const std::vector<SearchText>& texts) {
  tree.clear();
  // Every text starts unchecked, unlike the surahs, which all start checked.
  for (const SearchText& text : texts) {
    QTreeWidgetItem* node = CheckItem(tree, text.id, text.name, false);
    node->setData(0, kNameRole, QByteArray::fromStdString(text.name));
    node->setData(0, kUtf8Role, text.utf8);
    // Long names are cut to the list's width; the whole name shows on hover.
    node->setToolTip(0, PlainToolTip(node->text(0)));
  }
}

void SetUpVerseSearchLists(QTreeWidget& texts, QTreeWidget& surahs, QTreeWidget& hits) {
  for (QTreeWidget* tree : {&texts, &surahs}) {
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
  }
  hits.setHeaderLabels({QStringLiteral("Verse No."), QStringLiteral("Surah"),
                        QStringLiteral("Translation"), QStringLiteral("Text")});
  hits.setRootIsDecorated(false);
  // The last column stretches so the verse text takes the remaining width.
  hits.header()->setStretchLastSection(true);
}

void FillSurahScope(QTreeWidget& tree) {
  tree.clear();
  // Surahs 1 to kSurahCount are added in order, each key being "root" plus the number that
  // CheckedSurahs reads back.
  for (int surah = 1; surah <= kSurahCount; ++surah)
    CheckItem(tree, "root" + std::to_string(surah), SurahScopeText(surah), true);
}

void SetAllChecked(QTreeWidget& tree, bool checked) {
  for (int i = 0; i < tree.topLevelItemCount(); ++i)
    tree.topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

bool AnyChecked(const QTreeWidget& tree) {
  for (int i = 0; i < tree.topLevelItemCount(); ++i)
    if (tree.topLevelItem(i)->checkState(0) == Qt::Checked) return true;
  return false;
}

std::optional<Notice> UncheckedScopeProblem(const QTreeWidget& texts, const QTreeWidget& surahs,
                                            const Notice& noText) {
  // The surah check comes first, so with neither list checked the surah notice is the one
  // returned; an empty list is never a problem.
  if (surahs.topLevelItemCount() > 0 && !AnyChecked(surahs)) return kNoSurahChecked;
  if (texts.topLevelItemCount() > 0 && !AnyChecked(texts)) return noText;
  return std::nullopt;
}

SearchOutcome SearchCheckedIntoList(const ProgramFolder& folder, const std::string& utf8Query,
                                    const QTreeWidget& texts, const QTreeWidget& surahs,
                                    bool letterVariants, const bool& stop, SearchRun& run,
                                    RunningSearchPanels& panels,
                                    const std::function<void(const VerseHit&)>& perHit) {
  // The scope is read from the check marks at the moment of the call, so changes during the search
  // have no effect.
  const VerseSearchScope scope{CheckedTexts(texts), CheckedSurahs(surahs), letterVariants};
  return SearchVerses(
      folder, utf8Query, scope, stop,
      [&](const VerseHit& hit, int64_t count) {
        // A UTF-8 text's row shows its own characters, not their bytes read as the code page.
        const QString text = hit.utf8
                                 ? QString::fromUtf8(hit.text.data(), qsizetype(hit.text.size()))
                                 : ToQString(hit.text);
        run.AddRow(
            {QString::number(hit.verse), ToQString(hit.surahName), ToQString(hit.textName), text},
            hit.Key());
        if (perHit) perHit(hit);
        // count is the running total SearchVerses passes with each hit, so the panel holds the
        // total including this hit.
        panels.Found(count);
      },
      [&panels](const VerseProgress& progress) { panels.At(progress); });
}

}  // namespace qalamora
