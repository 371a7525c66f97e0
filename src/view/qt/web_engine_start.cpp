/*
 * Switches off Chromium's sandbox, through its environment variable, when the process runs as
 * root.
 */
#include "view/qt/web_engine_start.h"

#include <unistd.h>

#include <cstdlib>

namespace qalamora {

void PrepareWebEngine() {
  if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
}

}  // namespace qalamora
