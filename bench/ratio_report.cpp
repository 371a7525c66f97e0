/*
 * Records each benchmark's time under its registered name while printing as usual, then turns
 * those times into ratios. RunWithRatios runs all benchmarks through a RecordingReporter, then
 * divides each Ratio's numerator time by the sum of its denominator times. It prints every ratio
 * and returns 1 if any bound is missed. The names in a Ratio must match the reporter's keys: the
 * function name plus the suffix parts Suffix adds, such as "/42" or "/real_time".
 */
#include "ratio_report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace qalamora::bench {
namespace {

// Keeps the best time per iteration of every benchmark while printing as usual.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name + Suffix(run);
      const double time = run.GetAdjustedRealTime();
      if (run.run_type == Run::RT_Iteration) {
        // With repetitions, the same name arrives once per repetition, and only the smallest time
        // is kept.
        const auto [it, added] = times.try_emplace(name, time);
        if (!added) it->second = std::min(it->second, time);
      } else if (run.aggregate_name == "median") {
        medians[name] = time;  // used when only aggregates are reported
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // The name as registered: arguments and "/real_time", without the repetition count.
  static std::string Suffix(const Run& run) {
    std::string suffix;
    // A part that is empty adds nothing. So "BM_MushafPageHtml" with argument 42 becomes
    // "BM_MushafPageHtml/42", and a UseRealTime benchmark gains "/real_time".
    for (const std::string* part :
         {&run.run_name.args, &run.run_name.min_time, &run.run_name.iterations,
          &run.run_name.time_type, &run.run_name.threads})
      if (!part->empty()) suffix += "/" + *part;
    return suffix;
  }
  std::map<std::string, double> times, medians;
};

}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // merge moves only the keys that times lacks, so a median never replaces a recorded iteration
  // time.
  reporter.times.merge(reporter.medians);  // keeps best runs where both exist
  int status = 0;
  std::printf("\nRatios (same run):\n");
  for (const Ratio& r : ratios) {
    auto top = reporter.times.find(r.numerator);
    double bottom = 0;
    bool complete = top != reporter.times.end();
    for (const std::string& name : r.denominator) {
      auto it = reporter.times.find(name);
      complete = complete && it != reporter.times.end();
      if (it != reporter.times.end()) bottom += it->second;
    }
    // A name that a filter kept from running leaves the ratio incomplete, and it is reported
    // instead of being divided.
    if (!complete || bottom <= 0) {
      std::printf("  %-60s not measured (filtered out)\n", r.description.c_str());
      continue;
    }
    const double ratio = top->second / bottom;
    // A bound of 0 only prints the ratio and never changes the exit status.
    if (r.bound == 0) {
      std::printf("  %-60s %10.3f\n", r.description.c_str(), ratio);
      continue;
    }
    // For example, with a bound of 10 and atLeast false, a ratio of 12.5 prints "MISSED" and sets
    // the status to 1.
    const bool ok = r.atLeast ? ratio >= r.bound : ratio <= r.bound;
    std::printf("  %-60s %10.3f  (%s %g) %s\n", r.description.c_str(), ratio,
                r.atLeast ? ">=" : "<=", r.bound, ok ? "ok" : "MISSED");
    if (!ok) status = 1;
  }
  return status;
}

}  // namespace qalamora::bench
