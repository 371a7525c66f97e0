#pragma once
// A search yields before every verse, yet a window repaints a few dozen times a
// second at most: processing events (and setting the progress texts) per verse
// cost a search window far more than the search itself. While a PacedYield
// lives, the installed yield hook runs on the first yield and then once per
// `step`, each time after `beforeYield`, which brings shown texts up to date.
#include <chrono>
#include <functional>

namespace qalamora {

class PacedYield {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kStep{20};

  explicit PacedYield(std::function<void()> beforeYield, std::chrono::milliseconds step = kStep,
                      Clock now = std::chrono::steady_clock::now);
  ~PacedYield();  // puts the replaced hook back
  PacedYield(const PacedYield&) = delete;
  PacedYield& operator=(const PacedYield&) = delete;

 private:
  void Yield();

  std::function<void()> beforeYield_;
  std::chrono::milliseconds step_;
  Clock now_;
  std::function<void()> inner_;
  bool yielded_ = false;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace qalamora
