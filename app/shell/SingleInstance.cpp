#include "shell/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace quillory {
namespace {

const QByteArray kActivate = "activate\n";
const QByteArray kDone = "ok\n";

QString runtimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

} // namespace

SingleInstance::SingleInstance(const QString& id, QObject* parent)
    : QObject(parent), serverName_(runtimeFolder() + QStringLiteral("/quillory-") + id) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::serveConnection);
}

SingleInstance::Previous SingleInstance::activatePrevInstance(int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    // A local socket connects at once when a copy listens, even one that has not yet
    // reached its event loop; refusal means no copy is there.
    if (!socket.waitForConnected(timeoutMs))
        return Previous::None;
    const QDeadlineTimer deadline(timeoutMs);
    socket.write(kActivate);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return Previous::NotAnswering;
    while (socket.bytesAvailable() < kDone.size()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return Previous::NotAnswering;
    }
    return socket.readAll().startsWith(kDone) ? Previous::HandedOver : Previous::NotAnswering;
}

bool SingleInstance::listen() {
    if (server_.listen(serverName_))
        return true;
    // A socket that nobody answers on is a crashed copy's leftover; one that answers
    // belongs to a copy that was slow to reply, and stays.
    QLocalSocket probe;
    probe.connectToServer(serverName_);
    if (probe.waitForConnected(200))
        return false;
    QLocalServer::removeServer(serverName_);
    return server_.listen(serverName_);
}

bool becomeTheRunningCopy(SingleInstance& instance) {
    using Previous = SingleInstance::Previous;
    Previous previous = instance.activatePrevInstance();
    if (previous == Previous::None) {
        if (instance.listen())
            return true;
        // Two copies started together may both find no other; the one that loses the
        // race for the socket hands over to the winner.
        previous = instance.activatePrevInstance();
    }
    switch (previous) {
    case Previous::HandedOver:
        break;
    case Previous::NotAnswering:
        qWarning("Quillory is already running and still starting; its window comes forward "
                 "when it is ready.");
        break;
    case Previous::None:
        // Running unregistered would let a later copy start a second window.
        qWarning("Quillory could not register as the running copy at %s.",
                 qPrintable(instance.serverName()));
        break;
    }
    return false;
}

void SingleInstance::serveConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kActivate) {
                emit activationRequested();
                socket->write(kDone);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

} // namespace quillory
