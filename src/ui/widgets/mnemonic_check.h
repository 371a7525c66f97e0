#pragma once
// A check box or radio button that acts the moment its mnemonic is pressed.
// Qt clicks a button for its mnemonic 100 ms later (an animated click), so
// Alt+letter followed at once by Enter would let the default button act on
// the choice as it stood before.
class QAbstractButton;

namespace qalamora {

void ActOnMnemonic(QAbstractButton* option);

}  // namespace qalamora
