#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace quillory::testing {

// A print server of the test's own: cupsd on a loopback port, its whole state in a temporary
// folder, with one raw queue whose device writes every job into a file.
class PrivateCupsd {
public:
    static inline const QString kQueue = QStringLiteral("embosser");

    PrivateCupsd() = default;
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // Empty when the server answers; otherwise why it could not be started.
    QString start();
    int port() const { return port_; }
    // Forgets what the device received so far.
    void clearDevice() const;
    // What the device received since it was cleared, once it holds at least `bytes` bytes
    // and has stopped growing, or the time is up.
    QByteArray deviceOutput(qsizetype bytes, int timeoutMs = 10000) const;

private:
    bool writeConfiguration();
    QString outputPath() const { return dir_.filePath(QStringLiteral("device-output")); }

    QTemporaryDir dir_;
    QProcess cupsd_;
    int port_ = 0;
};

} // namespace quillory::testing
