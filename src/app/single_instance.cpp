#include "single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace qalamora {
namespace {

constexpr int kWaitMs = 5000;
constexpr char kTaken = '1';

}  // namespace

QString SingleInstance::ServerName(const std::string& root) {
  // The runtime folder is the reader's own; the hash keeps two program folders
  // apart. Without one, the home folder in the hash keeps two readers apart in
  // the shared temporary folder.
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  const QString key = QDir(QString::fromStdString(root)).canonicalPath() +
                      (runtime.isEmpty() ? QLatin1Char('\n') + QDir::homePath() : QString());
  const QString name =
      QStringLiteral("qalamora-") +
      QString::fromLatin1(
          QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
  return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
}

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), name_(std::move(serverName)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Answer);
}

bool SingleInstance::HandOver(const QString& verseReference) const {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(verseReference.toUtf8() + '\n');
  if (!socket.waitForBytesWritten(kWaitMs)) return false;
  // The answer tells that a live window took it, not a process on its way out.
  while (socket.bytesAvailable() == 0)
    if (!socket.waitForReadyRead(kWaitMs)) return false;
  char answer = 0;
  return socket.getChar(&answer) && answer == kTaken;
}

bool SingleInstance::Listen() {
  if (server_.listen(name_)) return true;
  if (server_.serverError() != QAbstractSocket::AddressInUseError) return false;
  // Another start may have taken the name since; only a socket nobody answers is stale.
  QLocalSocket probe;
  probe.connectToServer(name_);
  if (probe.waitForConnected(kWaitMs)) return false;
  QLocalServer::removeServer(name_);
  return server_.listen(name_);
}

void SingleInstance::Answer() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) return;
      const QString reference = QString::fromUtf8(socket->readLine()).trimmed();
      socket->putChar(kTaken);
      socket->flush();
      socket->disconnectFromServer();
      emit requested(reference);
    });
  }
}

}  // namespace qalamora
