#pragma once
// The head both word-index pages open with.
#include <string>

namespace qalamora {

// Comment line, windows-1256 header with an empty title, link style block and
// the right-to-left white body.
std::string WordIndexPageHead();

}  // namespace qalamora
