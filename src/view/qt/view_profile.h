#pragma once
// The one browser profile every HTML view of the program shares.
class QString;
class QWebEngineProfile;

namespace qalamora {

// Off the record (nothing of the pages is kept on disk), without an HTTP cache,
// Windows-1256 for pages that declare no charset, and the font alias style
// injected into every page and frame.
QWebEngineProfile* ViewProfile();

// The style every page of the profile takes from now on, the pages shown now
// included; an empty style takes it away again (night reading).
void SetPageNightStyle(const QString& css);

}  // namespace qalamora
