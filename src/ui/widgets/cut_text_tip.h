#pragma once
// A list or tree item whose text its column cuts short shows it whole on
// hover; an item that fits shows no tip.
class QAbstractItemView;

namespace qalamora {

void ShowCutTextOnHover(QAbstractItemView* view);

}  // namespace qalamora
