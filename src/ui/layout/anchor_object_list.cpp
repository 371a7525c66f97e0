/*
 * Holds the anchors of one window's controls, each entry owned here and kept in registration
 * order. Setting the window installs this object as its event filter, so every Resize event reruns
 * DoAnchors over all entries.
 */
#include "ui/layout/anchor_object_list.h"

#include <QEvent>
#include <algorithm>

namespace qalamora {

void AnchorObjectList::Form(QWidget* form) {
  // The previous window's filter goes first, so its resizes no longer lay out these controls.
  if (form_) form_->removeEventFilter(this);
  form_ = form;
  if (form_) form_->installEventFilter(this);
}

AnchorObject& AnchorObjectList::Item(QWidget* control) {
  // Indices are 1-based so that 0 can mean absent; the entry sits at index - 1.
  if (const int index = IndexOf(control)) return *items_[index - 1];
  items_.push_back(std::make_unique<AnchorObject>());
  items_.back()->Control(control);
  return *items_.back();
}

int AnchorObjectList::IndexOf(QWidget* control) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->Control() == control) return static_cast<int>(i) + 1;
  return 0;
}

void AnchorObjectList::Remove(QWidget* control) {
  if (const int index = IndexOf(control)) items_.erase(items_.begin() + (index - 1));
}

void AnchorObjectList::SetAnchors() {
  for (auto& item : items_) item->SetAnchors(Anchor::kNone, Anchor::kNone);
}

void AnchorObjectList::DoAnchors() {
  // A QPointer copy, checked again after the loop, so a window destroyed during the layout is not
  // touched.
  const QPointer<QWidget> frozen = form_;
  const bool wasEnabled = frozen && frozen->updatesEnabled();
  if (frozen) frozen->setUpdatesEnabled(false);
  for (auto& item : items_) item->DoAnchors();
  // Redrawing comes back only if it was on before, so a freeze made by the caller stays.
  if (frozen && wasEnabled) frozen->setUpdatesEnabled(true);
}

bool AnchorObjectList::eventFilter(QObject* watched, QEvent* event) {
  // The base result is returned, so the resize still reaches the window itself.
  if (watched == form_ && event->type() == QEvent::Resize) DoAnchors();
  return QObject::eventFilter(watched, event);
}

}  // namespace qalamora
