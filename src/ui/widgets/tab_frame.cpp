/*
 * Keeps a tab bar along the frame's top and a list of placed child controls, each tied to a tab
 * index and a shown flag. Changing the current tab, a placement or a shown flag runs
 * applyVisibility. A control is visible only while its flag is set and its tab is current.
 * Placements hold guarded pointers, so a deleted control is skipped.
 */
#include "ui/widgets/tab_frame.h"

#include <QResizeEvent>
#include <QTabBar>

#include "ui/widgets/compact_style.h"

namespace qalamora {

TabFrame::TabFrame(QWidget* parent) : QFrame(parent), bar_(new QTabBar(this)) {
  setFrameShape(QFrame::StyledPanel);
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  // Four tabs share a narrow fixed width. Drawn by the style, so they look
  // like tabs; a caption that does not fit is cut with an ellipsis and shown
  // whole on hover.
  auto* compact = new CompactStyle;
  compact->setParent(bar_);
  bar_->setStyle(compact);
  bar_->setElideMode(Qt::ElideRight);
  bar_->setUsesScrollButtons(false);
  // Visibility is updated before the signal goes out, so listeners already see the new tab's
  // controls.
  connect(bar_, &QTabBar::currentChanged, this, [this](int tab) {
    applyVisibility();
    emit currentChanged(tab);
  });
}

int TabFrame::addTab(const QString& caption) {
  const int tab = bar_->addTab(caption);
  // The tooltip drops every ampersand, so a caption such as "&Search" hovers as "Search".
  bar_->setTabToolTip(tab, QString(caption).remove(QLatin1Char('&')));
  return tab;
}
void TabFrame::setTabEnabled(int tab, bool enabled) { bar_->setTabEnabled(tab, enabled); }
bool TabFrame::isTabEnabled(int tab) const { return bar_->isTabEnabled(tab); }
int TabFrame::currentIndex() const { return bar_->currentIndex(); }
void TabFrame::setCurrentIndex(int tab) { bar_->setCurrentIndex(tab); }
int TabFrame::count() const { return bar_->count(); }

void TabFrame::place(QWidget* control, int tab) {
  control->setParent(this);
  placements_.append({control, tab, true});
  applyVisibility();
}

void TabFrame::setControlShown(QWidget* control, bool shown) {
  for (Placement& p : placements_)
    if (p.control == control) p.shown = shown;
  applyVisibility();
}

bool TabFrame::isControlShown(QWidget* control) const {
  for (const Placement& p : placements_)
    if (p.control == control) return p.shown;
  return false;
}

void TabFrame::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // The bar spans the whole width at its preferred height; placed controls keep their own
  // geometry.
  bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

void TabFrame::applyVisibility() {
  for (const Placement& p : placements_)
    if (p.control) p.control->setVisible(p.shown && p.tab == bar_->currentIndex());
}

}  // namespace qalamora
