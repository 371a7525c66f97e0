// "Initial Setting...": the settings a new reader sets first, in one window.
#include "night_reading.h"
#include "ui/dialogs/frm_initial_setting.h"
#include "ui/main_window/frm_quran.h"
#include "ui/widgets/modal_runner.h"

namespace qalamora {

void frmQuran::OpenInitialSetting() {
  frmInitialSetting dialog(folder_, prompter_, *this, this);
  RunModal(dialog);
  // Night reading saved there takes effect as the menu toggle would.
  mnNightReading->setChecked(NightReading(folder_));
}

}  // namespace qalamora
