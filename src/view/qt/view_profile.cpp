/*
 * Builds the one lazily made WebEngine profile that views share, and the scripts it injects into
 * every page and frame. A font alias style is added once, when the profile is made. A night style
 * can be set or cleared later through a named script for future pages, and by running the same
 * source on views already open.
 */
#include "view/qt/view_profile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonValue>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "view/qt/font_aliases.h"

namespace qalamora {
namespace {

QWebEngineScript FontAliasScript() {
  // Serialised through JSON so the style text needs no escaping by hand.
  const QString literal = QString::fromUtf8(
      QJsonDocument::fromVariant(QVariantList{FontAliasStyle()}).toJson(QJsonDocument::Compact));
  QWebEngineScript script;
  script.setName(QStringLiteral("qalamora-font-aliases"));
  // Runs when the document is ready; if there is no head, the style goes on the root element
  // instead.
  script.setInjectionPoint(QWebEngineScript::DocumentReady);
  // The application world keeps the script's variables apart from the page's own scripts, while
  // the document it edits is shared.
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  script.setRunsOnSubFrames(true);
  script.setSourceCode(
      QStringLiteral("(function(){var s=document.createElement('style');"
                     "s.textContent=%1[0];"
                     "(document.head||document.documentElement).appendChild(s);})();")
          .arg(literal));
  return script;
}

// Also the name the night script is found and removed by.
const QString kNightScript = QStringLiteral("qalamora-night");

// Puts `css` into the page's own night style element, made on first use.
QString NightStyleSource(const QString& css) {
  const QString literal = QString::fromUtf8(
      QJsonDocument::fromVariant(QVariantList{css}).toJson(QJsonDocument::Compact));
  return QStringLiteral(
             "(function(){var s=document.getElementById('qalamora-night');"
             "if(!s){s=document.createElement('style');s.id='qalamora-night';"
             "(document.head||document.documentElement).appendChild(s);}"
             "s.textContent=%1[0];})();")
      .arg(literal);
}

}  // namespace

void SetPageNightStyle(const QString& css) {
  QWebEngineScriptCollection* scripts = ViewProfile()->scripts();
  // Removing earlier copies by name first leaves at most one night script in the profile.
  for (const QWebEngineScript& script : scripts->find(kNightScript)) scripts->remove(script);
  const QString source = NightStyleSource(css);
  // An empty style inserts nothing for future pages, but the source still runs on open pages below
  // and clears their style.
  if (!css.isEmpty()) {
    QWebEngineScript script;
    script.setName(kNightScript);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(source);
    scripts->insert(script);
  }
  // Only views on this profile are reached; views on other profiles keep their style.
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* view = qobject_cast<QWebEngineView*>(widget);
        view && view->page()->profile() == ViewProfile())
      view->page()->runJavaScript(source, QWebEngineScript::ApplicationWorld);
}

QWebEngineProfile* ViewProfile() {
  // A function-local static, so the profile is made on the first call only; it is parented to the
  // application object and goes with it.
  static QWebEngineProfile* profile = [] {
    auto* p = new QWebEngineProfile(QCoreApplication::instance());
    p->setHttpCacheType(QWebEngineProfile::NoCache);
    QWebEngineSettings* settings = p->settings();
    settings->setDefaultTextEncoding(QStringLiteral("windows-1256"));
    // Lets pages loaded from local files, or with a local base, load other local files.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    p->scripts()->insert(FontAliasScript());
    return p;
  }();
  return profile;
}

}  // namespace qalamora
