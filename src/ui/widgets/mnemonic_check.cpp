#include "ui/widgets/mnemonic_check.h"

#include <QAbstractButton>
#include <QEvent>
#include <QRadioButton>
#include <QShortcutEvent>

namespace qalamora {
namespace {

class MnemonicCheck : public QObject {
 public:
  explicit MnemonicCheck(QAbstractButton* option) : QObject(option), option_(option) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Shortcut || !option_->isEnabled())
      return QObject::eventFilter(watched, event);
    if (static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
      // A mnemonic shared with another control only moves the focus here; the
      // reader still named a radio option, so it is checked too. A check box
      // is left alone: toggling it might undo what the reader meant.
      if (qobject_cast<QRadioButton*>(option_)) option_->setChecked(true);
      return QObject::eventFilter(watched, event);
    }
    option_->setFocus(Qt::ShortcutFocusReason);
    option_->click();
    return true;  // Qt's own delayed click would toggle a check box back
  }

 private:
  QAbstractButton* option_;
};

}  // namespace

void ActOnMnemonic(QAbstractButton* option) {
  option->installEventFilter(new MnemonicCheck(option));
}

}  // namespace qalamora
