#include "records/item_properties.h"

#include "records/notes.h"
#include "records/tags.h"

namespace qalamora {

Notice ItemProperties(const ProgramFolder& folder, std::string_view item) {
  const std::string key(item.starts_with('*') ? item.substr(1) : item);
  return {TagItemLabel(folder, item) + "\n" +
              (item.starts_with('*') ? "Hadith key: " : "Verse key: ") + key +
              "\nTags: " + std::to_string(TagsOf(folder, item).size()) +
              "\nNotes: " + std::to_string(NotesOf(folder, item).size()),
          "Properties", NoticeIcon::Information};
}

}  // namespace qalamora
