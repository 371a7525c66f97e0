#pragma once
// Opening an address in the system's web browser.
#include <QString>

namespace qalamora {

class Prompter;

// The maker's home page, opened by "Website...".
inline constexpr const char* kMakerHomePage = "https://www.tirvanel.example/qalamora/";

// Hands the address to xdg-open. Without xdg-open the reader is told so, with
// the address to open by hand; false then, or when it could not be started.
bool OpenWebAddress(Prompter& prompter, const QString& address);

}  // namespace qalamora
