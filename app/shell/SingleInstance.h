#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace quillory {

inline const QString kInstanceId = QStringLiteral("C751F11D-B0A2-41f2-9BE0-D7AD27858E98");

// Keeps the program to one running copy per user. The first copy listens on a local
// socket in the user's runtime folder, readable by the user alone; a later copy asks it
// to bring its window forward and then ends.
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

    QString serverName() const { return serverName_; }
    Previous activatePrevInstance(int timeoutMs = kAnswerTimeoutMs);
    // Becomes the running copy; removes a socket left behind by a copy that crashed.
    // False when another copy holds the socket: this copy must then end.
    bool listen();

signals:
    void activationRequested();

private:
    void serveConnection();

    QString serverName_;
    QLocalServer server_;
};

// Exactly one copy keeps running: true when this copy is it, now listening; false when
// another copy runs (brought forward, or still starting and to come forward once it can),
// and this copy must end without showing a window.
bool becomeTheRunningCopy(SingleInstance& instance);

} // namespace quillory
