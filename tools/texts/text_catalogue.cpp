/*
 * Maps a catalogue entry or a text's notes to an INI section whose keys are in the order they are
 * written.
 */
#include "texts/text_catalogue.h"

namespace qalamora::data {

IniSection ToSection(const CatalogueEntry& e) {
  // The same key order as kCatalogueKeys.
  return {e.name,
          {{"avail", e.avail},
           {"listname", e.listname},
           {"regname", e.regname},
           {"inuse", e.inuse},
           {"fromcd", e.fromcd},
           {"lang", e.lang},
           {"multi", e.multi},
           {"charset", e.charset},
           {"dir", e.dir}}};
}

IniSection ToSection(const TextNotes& n) {
  IniSection section{n.name,
                     {{"name", n.title},
                      {"translator", n.translator},
                      {"language", n.language},
                      {"source", n.source},
                      {"licence", n.licence},
                      {"encoding", n.encoding},
                      {"changes", n.changes}}};
  // The three optional keys follow the seven that are always written, and each is left out when it
  // is empty.
  if (!n.note.empty()) section.keys.emplace_back("note", n.note);
  if (!n.notice.empty()) section.keys.emplace_back("notice", n.notice);
  if (!n.link.empty()) section.keys.emplace_back("link", n.link);
  return section;
}

}  // namespace qalamora::data
