#pragma once
// The images of the hadith trees' nodes, by the names the core gives them.
#include <QIcon>
#include <string_view>

namespace qalamora {

// The node's image, shown as `selected` while the node is selected (the same
// image when `selected` is empty). An unknown name gives no image.
QIcon TreeNodeIcon(std::string_view image, std::string_view selected = {});

}  // namespace qalamora
