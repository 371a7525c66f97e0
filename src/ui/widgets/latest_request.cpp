/*
 * A nested Run only stores its request; the outer loop runs it after the current one returns.
 */
#include "ui/widgets/latest_request.h"

#include <utility>

namespace qalamora {

void LatestRequest::Run(std::function<void()> request) {
  waiting_ = std::move(request);
  if (running_) return;
  running_ = true;
  while (waiting_) {
    const std::function<void()> next = std::exchange(waiting_, nullptr);
    next();
  }
  running_ = false;
}

}  // namespace qalamora
