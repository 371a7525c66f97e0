#pragma once
// The commands at the foot of a dialog: pushed to the right, in the order given.
#include <initializer_list>

class QHBoxLayout;
class QWidget;

namespace qalamora {

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons);

}  // namespace qalamora
