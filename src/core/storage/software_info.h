#pragma once
// Product information shown in captions and the About window.
#include <string>
#include <string_view>

namespace qalamora {

// "softwarename", "manufacturer", "codename", "version"; empty for anything else.
std::string GetSoftwareInfo(std::string_view keyword);

}  // namespace qalamora
