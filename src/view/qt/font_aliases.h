#pragma once
// Fonts that the pages and windows name but Linux lacks, mapped to installed
// ones. Pages are never rewritten: the view injects the style built here.
#include <QString>

namespace qalamora {

// @font-face rules that make each missing family name resolve to an installed
// font, the default font of pages that name none, and pictures no wider than
// the view.
QString FontAliasStyle();

// The same mapping for Qt widgets ("Tahoma" set on every window): the family
// itself when it is installed, else the font it is mapped to.
QString WidgetFontFamily(const QString& named);

}  // namespace qalamora
