/*
 * Tests PacedYield, which wraps whatever hook SetYieldHook installed for as long as it lives.
 * While it is alive, YieldToUi runs its callback and then the wrapped hook, and only when a step
 * of the injected clock has passed. Destroying it puts the wrapped hook back. The clock lambda
 * lets each test move time by hand.
 */
#include "paced_yield.h"

#include <gtest/gtest.h>

#include <string>

#include "yield_hook.h"

namespace qalamora {
namespace {

using std::chrono::milliseconds;
using TimePoint = std::chrono::steady_clock::time_point;

TEST(PacedYield, RunsTheHookOnTheFirstYieldThenOncePerStepAndPutsItBack) {
  std::string log;
  SetYieldHook([&] { log += "E"; });
  TimePoint now{};
  {
    const PacedYield paced([&] { log += "t"; }, milliseconds(20), [&] { return now; });
    // The yield at 0 fires at once. Nothing else fires until 20 ms have passed since the last
    // firing. At 100 a single firing covers all the skipped steps, and 101 is again too early.
    const struct {
      int at;  // ms since the start
      const char* logged;
    } yields[] = {{0, "tE"}, {5, ""},    {19, ""},    {20, "tE"}, {21, ""},
                  {39, ""},  {40, "tE"}, {100, "tE"}, {101, ""}};
    for (const auto& y : yields) {
      log.clear();
      now = TimePoint(milliseconds(y.at));
      YieldToUi();
      EXPECT_EQ(log, y.logged) << "at " << y.at << " ms";
    }
  }
  log.clear();
  YieldToUi();  // the replaced hook is back, unpaced
  YieldToUi();
  EXPECT_EQ(log, "EE");
  SetYieldHook(nullptr);
}

// The hook moves the clock by 30 ms, so the step is counted from 30, not 0. At 45 only 15 ms have
// passed and nothing fires; at 50 the full 20 have passed and it fires.
TEST(PacedYield, StepCountsFromTheEndOfASlowYield) {
  TimePoint now{};
  int events = 0;
  // Processing the events takes 30 ms of the clock.
  SetYieldHook([&] {
    ++events;
    now += milliseconds(30);
  });
  {
    const PacedYield paced({}, milliseconds(20), [&] { return now; });
    YieldToUi();  // 0 -> 30
    now = TimePoint(milliseconds(45));
    YieldToUi();  // 15 ms after the end: not yet
    EXPECT_EQ(events, 1);
    now = TimePoint(milliseconds(50));
    YieldToUi();
    EXPECT_EQ(events, 2);
  }
  SetYieldHook(nullptr);
}

// With no hook to wrap, the callback still runs, but only once for two back-to-back yields. It
// stops entirely once the PacedYield is gone.
TEST(PacedYield, WithNoHookInstalledOnlyTheTextsFollow) {
  SetYieldHook(nullptr);
  TimePoint now{};
  int refreshed = 0;
  {
    const PacedYield paced([&] { ++refreshed; }, milliseconds(20), [&] { return now; });
    YieldToUi();
    YieldToUi();
  }
  EXPECT_EQ(refreshed, 1);
  YieldToUi();
  EXPECT_EQ(refreshed, 1);
}

}  // namespace
}  // namespace qalamora
