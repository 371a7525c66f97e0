#include "paced_yield.h"

#include <utility>

#include "yield_hook.h"

namespace qalamora {

PacedYield::PacedYield(std::function<void()> beforeYield, std::chrono::milliseconds step, Clock now)
    : beforeYield_(std::move(beforeYield)), step_(step), now_(std::move(now)) {
  inner_ = SetYieldHook([this] { Yield(); });
}

PacedYield::~PacedYield() { SetYieldHook(std::move(inner_)); }

void PacedYield::Yield() {
  if (yielded_ && now_() - last_ < step_) return;
  yielded_ = true;
  if (beforeYield_) beforeYield_();
  if (inner_) inner_();
  // Counted from the end: a slow repaint still leaves the loop a whole step.
  last_ = now_();
}

}  // namespace qalamora
