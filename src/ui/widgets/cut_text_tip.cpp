/*
 * Installs a filter on a view's viewport. On each tooltip event it shows the hovered item's whole
 * display text only when the item's size hint is wider than the visible part of its cell. An item
 * with its own tip gets the default handling.
 */
#include "ui/widgets/cut_text_tip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace qalamora {
namespace {

class CutTextTip : public QObject {
 public:
  explicit CutTextTip(QAbstractItemView* view) : QObject(view), view_(view) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = view_->indexAt(help->pos());
    // An item's own tip comes first.
    if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
      return QObject::eventFilter(watched, event);
    // The cell is clipped to the viewport, so an item partly scrolled out of sight counts as cut.
    const QRect shown = view_->visualRect(index).intersected(view_->viewport()->rect());
    if (view_->sizeHintForIndex(index).width() <= shown.width()) {
      // The text fits, so the event is consumed and any earlier tip is hidden.
      QToolTip::hideText();
      event->ignore();
      return true;
    }
    QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), view_->viewport(),
                       shown);
    return true;
  }

 private:
  QAbstractItemView* view_;
};

}  // namespace

void ShowCutTextOnHover(QAbstractItemView* view) {
  view->viewport()->installEventFilter(new CutTextTip(view));
}

}  // namespace qalamora
