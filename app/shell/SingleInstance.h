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

    QString serverName() const { return serverName_; }
    // True when another copy answered and agreed to come forward: this copy then ends.
    bool activatePrevInstance(int timeoutMs = 1000);
    // Becomes the running copy; removes a socket left behind by a copy that crashed.
    bool listen();

signals:
    void activationRequested();

private:
    void serveConnection();

    QString serverName_;
    QLocalServer server_;
};

} // namespace quillory
