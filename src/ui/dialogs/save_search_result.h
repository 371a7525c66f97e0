#pragma once
// "Sa&ve Result" of the search windows: the checked rows of a result list,
// saved under a name the reader gives.
#include <QString>

class QTreeWidget;

namespace qalamora {

class ProgramFolder;
class Prompter;

// Row keys are kept in each row's Qt::UserRole. `type` is 'q' or 'h'; `query`
// is kept exactly as typed, whatever the code page holds. True when a record
// was written.
bool SaveCheckedResults(const ProgramFolder& folder, Prompter& prompter, const QTreeWidget& rows,
                        char type, const QString& query);

}  // namespace qalamora
