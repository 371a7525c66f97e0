#pragma once
// Letter case for the searches: every letter of a script with case maps to
// its capital (simple mapping), so small and capital letters compare equal.
// The table covers the scripts the text catalogue holds: Latin with its
// accented letters, Greek, Cyrillic and Armenian; Arabic and the scripts
// without case map to themselves.

namespace qalamora {

char32_t CaseKey(char32_t cp);

}  // namespace qalamora
