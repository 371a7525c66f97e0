#pragma once
// A one-line label that shows its whole text: when the text is wider than
// the label, the font steps down (to a floor) instead of the text being cut.
#include <QLabel>

namespace qalamora {

class FittedLabel : public QLabel {
 public:
  explicit FittedLabel(QWidget* parent = nullptr);

  void setText(const QString& text);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();
};

}  // namespace qalamora
