#pragma once
// Long loops call YieldToUi() once per item so the desktop program can process
// pending window events (and the reader can press Stop). The UI installs the hook.
#include <functional>

namespace qalamora {

// Installs `hook` and gives back the one it replaces.
std::function<void()> SetYieldHook(std::function<void()> hook);
void YieldToUi();

}  // namespace qalamora
