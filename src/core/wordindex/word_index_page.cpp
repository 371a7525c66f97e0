/*
 * Builds the HTML head that both word index pages start with.
 */
#include "wordindex/word_index_page.h"

#include "quran/page_skeleton.h"

namespace qalamora {

std::string WordIndexPageHead() {
  return std::string(kPageCommentLine) + MetaHeader(kPageCodePage) + "</title>" + LinkStyleBlock() +
         "</head><BODY dir='rtl' BGCOLOR='white'>";
}

}  // namespace qalamora
