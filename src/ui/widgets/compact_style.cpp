#include "ui/widgets/compact_style.h"

#include <algorithm>

namespace qalamora {
namespace {

constexpr int kTabSpace = 8;            // beside a tab's text, both sides together
constexpr int kToolButtonTrim = 12;     // taken off a tool button's width
constexpr int kLeastToolButtonPad = 4;  // what is left beside its text

}  // namespace

int CompactStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
  if (metric == PM_TabBarTabHSpace) return kTabSpace;
  if (metric == PM_ToolBarItemSpacing || metric == PM_ToolBarItemMargin ||
      metric == PM_ToolBarFrameWidth)
    return 0;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize CompactStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& size, const QWidget* widget) const {
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  if (type == CT_ToolButton)
    result.setWidth(std::max(size.width() + kLeastToolButtonPad, result.width() - kToolButtonTrim));
  return result;
}

}  // namespace qalamora
