#pragma once
// The one browser profile every HTML view of the program shares.
class QWebEngineProfile;

namespace qalamora {

// Off the record (nothing of the pages is kept on disk), without an HTTP cache,
// Windows-1256 for pages that declare no charset, and the font alias style
// injected into every page and frame.
QWebEngineProfile* ViewProfile();

}  // namespace qalamora
