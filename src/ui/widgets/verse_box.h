#pragma once
// A verse number box: it takes the digits and backspace only, as typed keys.
#include <QLineEdit>

namespace qalamora {

class VerseBox : public QLineEdit {
 public:
  explicit VerseBox(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qalamora
