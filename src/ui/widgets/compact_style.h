#pragma once
// The application's style with less room beside the text of tabs and tool
// buttons: the main window's four tabs share a narrow fixed width, and all of
// its toolbar buttons fit its least width. Drawing is left to the style, so
// tabs still look like tabs.
#include <QProxyStyle>

namespace qalamora {

class CompactStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
};

}  // namespace qalamora
