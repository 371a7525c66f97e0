#pragma once
// A message the reader is shown in a modal box: fixed text, fixed title and the
// icon that tells its kind. The core hands these out; the UI shows them.
#include <string>

namespace qalamora {

// Question boxes offer Yes and No; the others offer OK. None: a box without an icon.
enum class NoticeIcon { Information, Exclamation, Question, Critical, None };

struct Notice {
  std::string text;
  std::string title;
  NoticeIcon icon = NoticeIcon::Information;

  bool operator==(const Notice&) const = default;
};

}  // namespace qalamora
