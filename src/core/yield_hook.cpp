#include "yield_hook.h"

namespace qalamora {
namespace {
std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void SetYieldHook(std::function<void()> hook) { Hook() = std::move(hook); }

void YieldToUi() {
  if (Hook()) Hook()();
}

}  // namespace qalamora
