#pragma once
// The main window's design-time geometry (twips) and its anchoring table.
#include <QSize>

class QWidget;

namespace qalamora {

class AnchorObjectList;

// The size of the window's client area the geometry was designed for, in twips.
inline constexpr int kDesignClientWidth = 13200;
inline constexpr int kDesignClientHeight = 8400;
// The least client area at which every control keeps its place and use: the
// navigation frame, the label with the six verse buttons beside it (wide
// enough for the longest juz path at the label's smallest font), and a tree
// above the go-to controls.
inline constexpr int kLeastClientWidth = 12500;
inline constexpr int kLeastClientHeight = 5400;

// Places every control under `client` that the design table names, at the
// design geometry converted at `dpi`.
void PlaceDesignGeometry(QWidget* client, double dpi);

// Registers the controls with the anchored layout, in the table's order, and
// makes `client` the list's window. Controls the window does not have are
// passed over. The client must have its design size when this runs.
void RegisterQuranAnchors(AnchorObjectList& list, QWidget* client, double dpi);

}  // namespace qalamora
