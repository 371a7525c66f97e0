#pragma once
// Call before the QApplication is created.

namespace qalamora {

// Chromium refuses to start as root with its sandbox on; only then is it switched off.
void PrepareWebEngine();

}  // namespace qalamora
