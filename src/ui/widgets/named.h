#pragma once
// Controls carry the program's names as object names, so tests and the
// anchored layout find them; this names one as it is made.
#include <QString>

namespace qalamora {

template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace qalamora
