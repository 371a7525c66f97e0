/*
 * Copies a widget's enabled state onto an action through an event filter on the widget; the
 * follower is owned by the action.
 */
#include "ui/widgets/enabled_follower.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace qalamora {
namespace {

class EnabledFollower : public QObject {
 public:
  EnabledFollower(QAction* action, QWidget* widget) : QObject(action), action_(action) {
    widget->installEventFilter(this);
    // Copies the current state at once, since the filter only sees later changes.
    action->setEnabled(widget->isEnabled());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange)
      action_->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
    // Events always pass on unchanged.
    return false;
  }

 private:
  QAction* action_;
};

}  // namespace

void FollowEnabled(QAction* action, QWidget* widget) { new EnabledFollower(action, widget); }

}  // namespace qalamora
