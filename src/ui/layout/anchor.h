#pragma once
// One axis of an anchored control: none, move with the container's far edge,
// or stretch with the container, clamped to [minimum, maximum].
#include <cstdint>

namespace qalamora {

struct Anchor {
  enum Mode : int32_t { kNone = 0, kMove = 1, kStretch = 2 };

  int32_t mode = kNone;
  int32_t minimum = -2147483647;
  int32_t maximum = 2147483647;
  int32_t distance = 0;  // captured by SetAnchors from the design-time geometry
};

}  // namespace qalamora
