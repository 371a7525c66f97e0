#include "ui/widgets/modal_runner.h"

#include <QDialog>

namespace qalamora {
namespace {
std::function<int(QDialog&)>& Driver() {
  static std::function<int(QDialog&)> driver;
  return driver;
}
}  // namespace

int RunModal(QDialog& dialog) {
  if (!Driver()) return dialog.exec();
  // A copy: the driver may open further dialogs or replace itself.
  const auto driver = Driver();
  return driver(dialog);
}

void SetModalDriver(std::function<int(QDialog&)> driver) { Driver() = std::move(driver); }

}  // namespace qalamora
