#pragma once
// A verse number box: of the printable characters it takes the digits only,
// typed or pasted; control keys and shortcuts keep their editing role.
#include <QLineEdit>

namespace qalamora {

class VerseBox : public QLineEdit {
 public:
  explicit VerseBox(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qalamora
