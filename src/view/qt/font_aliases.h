#pragma once
// Fonts that the pages and windows name but Linux lacks, mapped to installed
// ones. Pages are never rewritten: the view injects the style built here.
#include <QString>

namespace qalamora {

// @font-face rules that make each missing family name resolve to an installed font.
QString FontAliasStyle();

// The same mapping for Qt widgets ("Tahoma" set on every window).
void InstallWidgetFontSubstitutions();

}  // namespace qalamora
