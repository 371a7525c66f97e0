/*
 * Keeps each axis of an anchored control a fixed distance from its parent's far edge, or its size
 * a fixed amount smaller than the parent's. SetAnchors records, per axis, the parent's extent
 * minus the control's position (move) or size (stretch); DoAnchors later sets that field to the
 * parent's extent minus the recorded distance, then clamps it to the anchor's range. Distances
 * only mean something when SetAnchors runs while the control still has its design-time geometry.
 */
#include "ui/layout/anchor_object.h"

#include <cstdint>
#include <limits>

namespace qalamora {
namespace {

enum class Field { kLeft, kTop, kWidth, kHeight };

int Get(const QWidget& w, Field field) {
  switch (field) {
    case Field::kLeft:
      return w.x();
    case Field::kTop:
      return w.y();
    case Field::kWidth:
      return w.width();
    case Field::kHeight:
      return w.height();
  }
  return 0;
}

// False when the control refuses the value (a negative size, or a value the
// window system cannot hold); the control then keeps what it had.
bool Set(QWidget& w, Field field, int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return false;
  const int v = static_cast<int>(value);
  switch (field) {
    case Field::kLeft:
      w.move(v, w.y());
      return true;
    case Field::kTop:
      w.move(w.x(), v);
      return true;
    case Field::kWidth:
      if (v < 0) return false;
      w.resize(v, w.height());
      return true;
    case Field::kHeight:
      if (v < 0) return false;
      w.resize(w.width(), v);
      return true;
  }
  return false;
}

void Apply(QWidget& control, const Anchor& anchor, int containerSize, Field position, Field size) {
  if (anchor.mode != Anchor::kMove && anchor.mode != Anchor::kStretch) return;
  const Field field = anchor.mode == Anchor::kMove ? position : size;
  // Example: parent width 800, distance 200, move mode: left becomes 600. The sum is formed in 64
  // bits, so a large distance cannot overflow; Set refuses results outside int32.
  Set(control, field, int64_t{containerSize} - anchor.distance);
  // The clamps read back the control's actual value, so when Set refused the value they test what
  // the control kept. The default range spans all of int32, so these do nothing by default.
  if (Get(control, field) < anchor.minimum) Set(control, field, anchor.minimum);
  if (Get(control, field) > anchor.maximum) Set(control, field, anchor.maximum);
}

// Example: parent width 800, control at x 600 and 150 wide: move gives 200, stretch gives 650.
int32_t Capture(int32_t mode, int containerSize, int position, int size) {
  if (mode == Anchor::kMove) return containerSize - position;
  if (mode == Anchor::kStretch) return containerSize - size;
  return 0;
}

}  // namespace

void AnchorObject::SetAnchors(int32_t horizontal, int32_t vertical) {
  const QWidget* container = control_ ? control_->parentWidget() : nullptr;
  x_.mode = horizontal;
  // Without a parent, or for kNone, only the mode changes and the earlier distance stays.
  if (container && (horizontal == Anchor::kMove || horizontal == Anchor::kStretch))
    x_.distance = Capture(horizontal, container->width(), control_->x(), control_->width());
  y_.mode = vertical;
  if (container && (vertical == Anchor::kMove || vertical == Anchor::kStretch))
    y_.distance = Capture(vertical, container->height(), control_->y(), control_->height());
}

void AnchorObject::DoAnchors() {
  QWidget* container = control_ ? control_->parentWidget() : nullptr;
  if (!container) return;
  Apply(*control_, x_, container->width(), Field::kLeft, Field::kWidth);
  Apply(*control_, y_, container->height(), Field::kTop, Field::kHeight);
}

}  // namespace qalamora
