#pragma once
// The tabs of the main window's tab control, in their order.

namespace qalamora {

enum MainTab { kQuranTab = 0, kHadithTab = 1, kLookupTab = 2, kHistoryTab = 3 };

}  // namespace qalamora
