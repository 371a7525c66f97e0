/*
 * Makes the core's yield hook pump the Qt event queue.
 */
#include "ui/widgets/event_yield.h"

#include <QCoreApplication>

#include "yield_hook.h"

namespace qalamora {

void InstallEventYield() {
  SetYieldHook([] { QCoreApplication::processEvents(); });
}

}  // namespace qalamora
