#pragma once
// The anchored controls of one window, laid out again on every resize of it.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/layout/anchor_object.h"

namespace qalamora {

class AnchorObjectList : public QObject {
 public:
  QWidget* Form() const { return form_; }
  // From now on every resize of the window runs DoAnchors.
  void Form(QWidget* form);

  int Count() const { return static_cast<int>(items_.size()); }
  // The control's entry, appended when it has none.
  AnchorObject& Item(QWidget* control);
  // 1-based position of the control's entry; 0 when it has none.
  int IndexOf(QWidget* control) const;
  void Remove(QWidget* control);

  // Switches all anchoring off.
  void SetAnchors();
  // Lays out every entry in registration order, with the window's redrawing frozen.
  void DoAnchors();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> form_;
  std::vector<std::unique_ptr<AnchorObject>> items_;
};

}  // namespace qalamora
