#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace quillory {

inline const QString kInstanceId = QStringLiteral("C751F11D-B0A2-41f2-9BE0-D7AD27858E98");

// Keeps the program to one running copy per user. The first copy listens on a local
// socket in a folder of the user's alone (see privateRuntimeFolder); a later copy asks it
// to bring its window forward, handing it the file it was started with, and then ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& id = kInstanceId, QObject* parent = nullptr);

    enum class Previous {
        None,         // no other copy runs: this one may become the running copy
        HandedOver,   // another copy answered and comes forward: this one ends
        NotAnswering, // another copy holds the socket but did not answer in time: this one ends
    };

    // A copy still starting up answers only once it reaches its event loop, so the
    // answer is awaited for a few seconds rather than taken as a crash.
    static constexpr int kAnswerTimeoutMs = 5000;

    // Empty when no folder of the user's alone could be found: then no copy is asked
    // forward and none listens.
    QString serverName() const { return serverName_; }
    bool isPrivate() const { return !serverName_.isEmpty(); }
    // `file` (an absolute path, or empty) is for the running copy to open.
    Previous activatePrevInstance(const QString& file = {}, int timeoutMs = kAnswerTimeoutMs);
    // Becomes the running copy: takes the lock file beside the socket, which a copy holds
    // for as long as it runs, then replaces any socket left behind by a copy that
    // crashed. False when another living copy holds the lock: this copy must then end.
    bool listen();

signals:
    // Another copy was started: come forward, and open `file` unless it is empty.
    void activationRequested(const QString& file);

private:
    void serveConnection();

    QString serverName_;
    QLockFile lock_;
    QLocalServer server_;
};

// Exactly one copy keeps running: true when this copy is it, now listening; false when
// another copy runs (brought forward, or still starting and to come forward once it can),
// and this copy must end without showing a window. `file`, the file this copy was started
// with (empty for none), goes to the running copy. Without a private folder this copy
// runs on its own, unregistered: true, and nothing is handed to anyone.
bool becomeTheRunningCopy(SingleInstance& instance, const QString& file = {});

// The file a start's arguments name, as an absolute path the running copy can open from
// its own folder; empty when they name none (or only the "/updated" switch).
QString fileToHandOver(const QStringList& argumentsWithoutProgram);

} // namespace quillory
