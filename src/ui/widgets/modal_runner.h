#pragma once
// Every modal window is opened here, so a test can take the place of the
// reader: its driver receives the dialog, works it and closes it.
#include <functional>

class QDialog;

namespace qalamora {

// The dialog's result (exec() when no driver is set).
int RunModal(QDialog& dialog);

// Sets the driver; an empty function restores exec().
void SetModalDriver(std::function<int(QDialog&)> driver);

}  // namespace qalamora
