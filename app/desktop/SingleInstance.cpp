#include "desktop/SingleInstance.h"

#include "desktop/PrivateFolder.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

namespace quillory {
namespace {

// "activate", or "open " and the file's path percent-encoded, on one line.
const QByteArray kActivate = "activate\n";
const QByteArray kOpen = "open ";
const QByteArray kDone = "ok\n";

QByteArray request(const QString& file) {
    if (file.isEmpty())
        return kActivate;
    return kOpen + file.toUtf8().toPercentEncoding() + '\n';
}

// The file a request hands over: empty for a plain activation, null for no request.
QString requestedFile(const QByteArray& line) {
    if (line == kActivate)
        return QStringLiteral("");
    if (line.startsWith(kOpen) && line.endsWith('\n'))
        return QString::fromUtf8(
            QByteArray::fromPercentEncoding(line.mid(kOpen.size()).chopped(1)));
    return {};
}

QString socketPath(const QString& id) {
    const QString folder = privateRuntimeFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/quillory-") + id;
}

} // namespace

SingleInstance::SingleInstance(const QString& id, QObject* parent)
    : QObject(parent), serverName_(socketPath(id)),
      lock_(serverName_.isEmpty() ? QString() : serverName_ + QStringLiteral(".lock")) {
    // A lock is stale only when the copy that took it is gone, however long it has run.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::serveConnection);
}

SingleInstance::Previous SingleInstance::activatePrevInstance(const QString& file, int timeoutMs) {
    if (!isPrivate())
        return Previous::None;
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    // A local socket connects at once when a copy listens, even one that has not yet
    // reached its event loop; refusal means no copy is there.
    if (!socket.waitForConnected(timeoutMs))
        return Previous::None;
    const QDeadlineTimer deadline(timeoutMs);
    socket.write(request(file));
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return Previous::NotAnswering;
    while (socket.bytesAvailable() < kDone.size()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return Previous::NotAnswering;
    }
    return socket.readAll().startsWith(kDone) ? Previous::HandedOver : Previous::NotAnswering;
}

// Two copies started together both find no socket; the lock decides which one runs.
// The socket is put in place by renaming, which would silently replace another copy's,
// so only the holder of the lock may create it.
bool SingleInstance::listen() {
    if (!isPrivate())
        return false;
    if (!lock_.isLocked() && !lock_.tryLock(0))
        return false;
    QLocalServer::removeServer(serverName_);
    return server_.listen(serverName_);
}

bool becomeTheRunningCopy(SingleInstance& instance, const QString& file) {
    using Previous = SingleInstance::Previous;
    if (!instance.isPrivate()) {
        // Whatever waits in a folder others can write is not asked to take the file; and
        // refusing to start would let another user keep the student out of the program.
        qWarning("Quillory found no folder of this user's alone for its single-copy check; "
                 "it runs without one, so a later start opens a window of its own.");
        return true;
    }
    if (instance.listen())
        return true;
    // Another copy holds the lock; between taking it and listening it has no socket yet,
    // so its absence is waited out (or the lock taken over, should that copy die).
    const QDeadlineTimer deadline(SingleInstance::kAnswerTimeoutMs);
    Previous previous = instance.activatePrevInstance(file);
    while (previous == Previous::None && !deadline.hasExpired()) {
        if (instance.listen())
            return true;
        QThread::msleep(20);
        previous = instance.activatePrevInstance(file, int(deadline.remainingTime()));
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

QString fileToHandOver(const QStringList& argumentsWithoutProgram) {
    const QString first = argumentsWithoutProgram.value(0);
    if (first.isEmpty() || first == QLatin1String("/updated"))
        return {};
    return QFileInfo(first).absoluteFilePath();
}

void SingleInstance::serveConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QString file = requestedFile(socket->readLine());
            // The other copy is answered first: opening the file may ask a question that
            // waits on the user.
            if (!file.isNull()) {
                socket->write(kDone);
                socket->flush();
            }
            socket->disconnectFromServer();
            if (!file.isNull())
                emit activationRequested(file);
        });
    }
}

} // namespace quillory
