#include "ui/widgets/mnemonic_check.h"

#include <QEvent>
#include <QRadioButton>

namespace qalamora {
namespace {

class MnemonicCheck : public QObject {
 public:
  explicit MnemonicCheck(QRadioButton* option) : QObject(option), option_(option) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A mnemonic shared with another control only moves the focus here; the
    // reader still named this option, so it is checked too.
    if (event->type() == QEvent::Shortcut && option_->isEnabled()) option_->setChecked(true);
    return QObject::eventFilter(watched, event);
  }

 private:
  QRadioButton* option_;
};

}  // namespace

void CheckOnMnemonic(QRadioButton* option) {
  option->installEventFilter(new MnemonicCheck(option));
}

}  // namespace qalamora
