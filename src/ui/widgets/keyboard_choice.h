#pragma once
// Lists the reader works with the mouse (a click chooses, a double-click
// opens) work the same from the keyboard: moving with the keys chooses, Enter
// opens.
#include <QModelIndex>
#include <functional>

class QAbstractItemView;

namespace qalamora {

using ItemAction = std::function<void(const QModelIndex&)>;

// `choose` (may be empty) runs when a key moves the current row; `open` (may
// be empty) runs on Enter with a current row. Mouse clicks are left alone.
void ActOnKeys(QAbstractItemView& view, ItemAction choose, ItemAction open);

}  // namespace qalamora
