#pragma once
// The window benchmarks time pages that the engine loads asynchronously.
#include <functional>

namespace qalamora {

class WebHtmlView;

// Runs start, then the event loop until the view reports a loaded page;
// false after 20 s without one.
bool WaitForPage(WebHtmlView& view, const std::function<void()>& start);

}  // namespace qalamora
