#pragma once
// One window per reader and program folder: a later start hands its verse to
// the running window, which comes to the front, and ends.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <string>

namespace qalamora {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // A socket in the reader's runtime folder, named after the program folder.
  static QString ServerName(const std::string& root);

  explicit SingleInstance(QString serverName, QObject* parent = nullptr);

  // True when a running window took the request; the caller then ends.
  bool HandOver(const QString& verseReference) const;
  // Takes the name for this window; a socket left by a window that crashed is
  // replaced. False when the name cannot be taken.
  bool Listen();

 signals:
  // A later start; the reference is empty when it named no verse.
  void requested(const QString& verseReference);

 private:
  void Answer();

  QString name_;
  QLocalServer server_;
};

}  // namespace qalamora
