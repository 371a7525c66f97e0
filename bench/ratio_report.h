#pragma once
// Runs the registered benchmarks, then prints ratios between them and whether
// each stays within its bound. Exit status 1 when a bound is missed. With
// repetitions, each benchmark counts with its best run, the one least
// disturbed by other load.
#include <string>
#include <vector>

namespace qalamora::bench {

struct Ratio {
  std::string description;
  std::string numerator;                 // benchmark names (as registered)
  std::vector<std::string> denominator;  // summed: e.g. a hash lookup plus a stat
  double bound = 0;  // the ratio must be <= bound (or >= when atLeast); 0: report only
  bool atLeast = false;
};

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

}  // namespace qalamora::bench
