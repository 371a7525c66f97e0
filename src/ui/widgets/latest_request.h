#pragma once
// Building a page or a tree lets window events run, so a click or key that
// arrives meanwhile would start a second build inside the first, and the first
// would then finish last and leave its page over the newer one. Requests that
// arrive while one runs wait instead; only the latest waiting one runs, after.
#include <functional>

namespace qalamora {

class LatestRequest {
 public:
  void Run(std::function<void()> request);

 private:
  std::function<void()> waiting_;
  bool running_ = false;
};

}  // namespace qalamora
