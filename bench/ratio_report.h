#pragma once
// Runs the registered benchmarks, then prints ratios between them and whether
// each stays within its bound. Exit status 1 when a bound is missed.
#include <string>
#include <vector>

namespace qalamora::bench {

struct Ratio {
  std::string description;
  std::string numerator;                 // benchmark names (as registered)
  std::vector<std::string> denominator;  // summed: e.g. a hash lookup plus a stat
  double bound;                          // the ratio must be <= bound (or >= when atLeast)
  bool atLeast = false;
};

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

}  // namespace qalamora::bench
