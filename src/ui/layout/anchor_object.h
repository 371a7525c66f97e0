#pragma once
// A control with a horizontal and a vertical anchor. Positions are in the
// container's own units (pixels here); the anchoring only keeps differences.
#include <QPointer>
#include <QWidget>

#include "ui/layout/anchor.h"

namespace qalamora {

class AnchorObject {
 public:
  QWidget* Control() const { return control_; }
  void Control(QWidget* control) { control_ = control; }
  Anchor& X() { return x_; }
  Anchor& y() { return y_; }
  const Anchor& X() const { return x_; }
  const Anchor& y() const { return y_; }

  // Sets both modes and captures each moving or stretching axis's distance
  // from the control's present geometry.
  void SetAnchors(int32_t horizontal, int32_t vertical);
  // Applies the anchors; a step the control refuses is skipped.
  void DoAnchors();

 private:
  QPointer<QWidget> control_;
  Anchor x_, y_;
};

}  // namespace qalamora
