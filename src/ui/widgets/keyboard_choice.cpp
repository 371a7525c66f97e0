#include "ui/widgets/keyboard_choice.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

namespace qalamora {
namespace {

class KeyChoice : public QObject {
 public:
  KeyChoice(QAbstractItemView& view, ItemAction choose, ItemAction open)
      : QObject(&view), view_(view), choose_(std::move(choose)), open_(std::move(open)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || resending_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && open_) {
      // Taken here, so a dialog's default button does not also answer it.
      if (view_.currentIndex().isValid()) open_(view_.currentIndex());
      return true;
    }
    if (!choose_) return false;
    // The view moves as it always does; a move it made is then a choice.
    const QPersistentModelIndex before = view_.currentIndex();
    resending_ = true;
    QCoreApplication::sendEvent(watched, event);
    resending_ = false;
    const QModelIndex now = view_.currentIndex();
    if (now.isValid() && now != before) choose_(now);
    return true;
  }

 private:
  QAbstractItemView& view_;
  ItemAction choose_, open_;
  bool resending_ = false;
};

}  // namespace

void ActOnKeys(QAbstractItemView& view, ItemAction choose, ItemAction open) {
  view.installEventFilter(new KeyChoice(view, std::move(choose), std::move(open)));
}

}  // namespace qalamora
