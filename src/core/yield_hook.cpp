/*
 * One process-wide hook lives in a function-local static; SetYieldHook swaps it, and YieldToUi
 * calls it only when set.
 */
#include "yield_hook.h"

#include <utility>

namespace qalamora {
namespace {
std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

std::function<void()> SetYieldHook(std::function<void()> hook) {
  return std::exchange(Hook(), std::move(hook));
}

void YieldToUi() {
  if (Hook()) Hook()();
}

}  // namespace qalamora
