#pragma once
// Lets window events run inside the core's long loops.

namespace qalamora {

void InstallEventYield();

}  // namespace qalamora
