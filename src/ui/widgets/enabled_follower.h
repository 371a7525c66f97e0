#pragma once
// A menu item that does what a button does is enabled exactly when the button is.
class QAction;
class QWidget;

namespace qalamora {

void FollowEnabled(QAction* action, QWidget* widget);

}  // namespace qalamora
