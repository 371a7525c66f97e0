#include "view/qt/view_profile.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonValue>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "view/qt/font_aliases.h"

namespace qalamora {
namespace {

QWebEngineScript FontAliasScript() {
  // Serialised through JSON so the style text needs no escaping by hand.
  const QString literal = QString::fromUtf8(
      QJsonDocument::fromVariant(QVariantList{FontAliasStyle()}).toJson(QJsonDocument::Compact));
  QWebEngineScript script;
  script.setName(QStringLiteral("qalamora-font-aliases"));
  script.setInjectionPoint(QWebEngineScript::DocumentReady);
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  script.setRunsOnSubFrames(true);
  script.setSourceCode(
      QStringLiteral("(function(){var s=document.createElement('style');"
                     "s.textContent=%1[0];"
                     "(document.head||document.documentElement).appendChild(s);})();")
          .arg(literal));
  return script;
}

}  // namespace

QWebEngineProfile* ViewProfile() {
  static QWebEngineProfile* profile = [] {
    auto* p = new QWebEngineProfile(QCoreApplication::instance());
    p->setHttpCacheType(QWebEngineProfile::NoCache);
    QWebEngineSettings* settings = p->settings();
    settings->setDefaultTextEncoding(QStringLiteral("windows-1256"));
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    p->scripts()->insert(FontAliasScript());
    return p;
  }();
  return profile;
}

}  // namespace qalamora
