#pragma once
// A radio button checked the moment its mnemonic is pressed. Qt clicks a
// button for its mnemonic 100 ms later (an animated click), so Alt+letter
// followed at once by Enter would let the default button act on the option
// checked before.
class QRadioButton;

namespace qalamora {

void CheckOnMnemonic(QRadioButton* option);

}  // namespace qalamora
