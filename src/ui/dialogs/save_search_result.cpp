/*
 * Saves the checked rows of a result list under a name the reader gives. It gathers the checked
 * keys, asks for a name offered as the query, checks that name, and writes one record with the
 * type, keys, current date and time, and the query as UTF-8.
 */
#include "ui/dialogs/save_search_result.h"

#include <QDateTime>
#include <QTreeWidget>
#include <vector>

#include "search/saved_results.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"
#include "ui/widgets/record_date.h"

namespace qalamora {

bool SaveCheckedResults(const ProgramFolder& folder, Prompter& prompter, const QTreeWidget& rows,
                        char type, const QString& query) {
  // The invalid-characters answer starts the command over, so the loop.
  for (;;) {
    std::vector<std::string> keys;
    for (int i = 0; i < rows.topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = rows.topLevelItem(i);
      if (row->checkState(0) == Qt::Checked)
        keys.push_back(row->data(0, Qt::UserRole).toByteArray().toStdString());
    }
    // With no row checked, no name is asked and nothing is written.
    if (keys.empty()) {
      ShowNotice(prompter, kNoRowChecked);
      return false;
    }
    const std::optional<QString> typed =
        prompter.Input(QStringLiteral("Please insert a name for your result."),
                       QStringLiteral("Save Search Result"), query);
    // A name the code page cannot write would be saved as another name: it is
    // refused like one with forbidden characters.
    const std::optional<std::string> name =
        typed ? ToProgramText(*typed) : std::optional<std::string>(std::string());
    // An unconvertible name gets the invalid-characters notice with again set, so the reader is
    // asked once more.
    const std::optional<ResultNameProblem> problem =
        name ? CheckResultName(*name)
             : std::optional<ResultNameProblem>(
                   ResultNameProblem{{"The name contains invalid chars!.", "Invalid Char in Name",
                                      NoticeIcon::Information},
                                     true});
    if (problem) {
      ShowNotice(prompter, problem->notice);
      // Keys are gathered again on each pass, so the whole command is redone.
      if (problem->again) continue;
      return false;
    }
    const std::string savedAt = RecordDateTime(QDateTime::currentDateTime());
    const std::string record =
        SavedResultRecord(*name, type, keys, savedAt, query.toUtf8().toStdString());
    // A failed write returns false with no further message from here.
    if (!SaveResult(folder, record)) return false;
    prompter.Inform(QStringLiteral("The result was saved under name '") + ToQString(*name) +
                        QStringLiteral("'"),
                    QStringLiteral("Save Done"));
    return true;
  }
}

}  // namespace qalamora
