/*
 * Runs a print server of its own for tests, on a loopback port and with its configuration, spool
 * and logs in one folder. Its single queue leads to a backend that writes each job to a file. A
 * test calls start, which returns an empty string on success or the reason for failure, then
 * clears the device, sends a job and reads it back with deviceOutput. The destructor stops the
 * server.
 */
#include "PrivateCupsd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <sys/stat.h>

namespace quillory::testing {
namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kCupsDaemonHelpers = QStringLiteral("/usr/lib/cups/daemon");

bool writeFile(const QString& path, const QByteArray& text, QFile::Permissions permissions) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() &&
           file.setPermissions(permissions);
}

// Listening without naming a port lets the system pick a free one. The probe closes on return,
// which releases the port for the server; 0 means that listening failed.
int freeLoopbackPort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

// The device: a backend that copies the job's bytes into the file named by its address.
// The server runs a backend that only its owner may touch as that owner.
const QByteArray kCaptureBackend = "#!/bin/sh\n"
                                   "if [ $# -eq 0 ]; then\n"
                                   "  echo 'direct capture \"Unknown\" \"File capture\"'\n"
                                   "  exit 0\n"
                                   "fi\n"
                                   "exec cat \"${6:--}\" > \"${DEVICE_URI#capture:}\"\n";

} // namespace

PrivateCupsd::~PrivateCupsd() {
    if (cupsd_.state() == QProcess::NotRunning)
        return;
    // The server is first asked to end and has five seconds to do so before it is killed.
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(5000)) {
        cupsd_.kill();
        cupsd_.waitForFinished(2000);
    }
}

bool PrivateCupsd::writeConfiguration() {
    const QString root = dir_.path();
    QDir folder(root);
    for (const char* sub : {"state", "cache", "spool", "tmp", "log", "bin/backend"})
        if (!folder.mkpath(QString::fromLatin1(sub)))
            return false;
    ::chmod(QFile::encodeName(root).constData(), 0755);
    // ServerBin points at this folder's bin, so the system's helpers must be reachable under it,
    // while bin/backend holds just the capture script. The link needs bin, made by the loop above,
    // and fails if it already exists, so start can succeed only once per object.
    if (!QFile::link(kCupsDaemonHelpers, folder.filePath("bin/daemon")))
        return false;
    const auto user = QFile::ReadOwner | QFile::WriteOwner;
    const auto everyone = user | QFile::ReadGroup | QFile::ReadOther;
    const QByteArray r = QFile::encodeName(root);
    // The scheme of DeviceURI selects the backend of the same name: "capture:/x/out" runs
    // bin/backend/capture, which strips the scheme and writes to /x/out. A change to the scheme
    // must be made in the URI, the script and its file name alike.
    return writeFile(folder.filePath("cupsd.conf"),
                     "LogLevel debug\nListen 127.0.0.1:" + QByteArray::number(port_) +
                         "\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                         "<Location />\nOrder Allow,Deny\nAllow all\n</Location>\n"
                         "<Policy default>\n<Limit All>\nOrder Deny,Allow\n</Limit>\n</Policy>\n",
                     everyone) &&
           writeFile(folder.filePath("cups-files.conf"),
                     "ServerRoot " + r + "\nStateDir " + r + "/state\nCacheDir " + r +
                         "/cache\nRequestRoot " + r + "/spool\nTempDir " + r + "/tmp\nServerBin " +
                         r + "/bin\nDataDir /usr/share/cups\nAccessLog " + r +
                         "/log/access_log\nErrorLog " + r + "/log/error_log\nPageLog " + r +
                         "/log/page_log\n",
                     everyone) &&
           writeFile(folder.filePath("printers.conf"),
                     "<Printer " + kQueue.toLatin1() +
                         ">\nDeviceURI capture:" + QFile::encodeName(outputPath()) +
                         "\nState Idle\nAccepting Yes\nShared No\n</Printer>\n",
                     user) &&
           writeFile(folder.filePath("bin/backend/capture"), kCaptureBackend,
                     user | QFile::ExeOwner);
}

QString PrivateCupsd::start() {
    if (!QFile::exists(kCupsd))
        return kCupsd + QStringLiteral(" is not installed (Debian package cups-daemon)");
    if (!QFile::exists(kCupsDaemonHelpers))
        return kCupsDaemonHelpers + QStringLiteral(" is missing");
    // Chosen before writeConfiguration, which writes the port into cupsd.conf.
    port_ = freeLoopbackPort();
    if (!dir_.isValid() || port_ == 0 || !writeConfiguration())
        return QStringLiteral("the server's folder or port could not be prepared");
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // With -f the server stays in the foreground, so cupsd_ remains the process that the
    // destructor has to stop.
    cupsd_.start(kCupsd,
                 {"-f", "-c", dir_.filePath("cupsd.conf"), "-s", dir_.filePath("cups-files.conf")});
    QElapsedTimer clock;
    clock.start();
    // Tries for up to ten seconds, since the server needs a moment before it listens; an accepted
    // connection counts as ready.
    while (clock.elapsed() < 10000) {
        if (cupsd_.state() == QProcess::NotRunning)
            return QStringLiteral("cupsd stopped at once: ") +
                   QString::fromLocal8Bit(cupsd_.readAll()).trimmed();
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
        if (probe.waitForConnected(200))
            return {};
        QThread::msleep(100);
    }
    return QStringLiteral("cupsd did not answer on port ") + QString::number(port_);
}

// Call this before a new job, or deviceOutput may return the bytes of the job before it.
void PrivateCupsd::clearDevice() const {
    QFile::remove(outputPath());
}

// Waits until the file holds at least the given bytes and two reads in a row agree, so that a job
// still being written is not taken half done. With 500 bytes expected, reads of 300, 800 and 800
// end at the third. On timeout it returns what was last read, which may be short or empty, so the
// caller must check it.
QByteArray PrivateCupsd::deviceOutput(qsizetype bytes, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    QByteArray data;
    QByteArray before;
    do {
        QFile file(outputPath());
        if (file.open(QIODevice::ReadOnly))
            data = file.readAll();
        if (data.size() >= bytes && data == before)
            break;
        before = data;
        QThread::msleep(100);
    } while (clock.elapsed() < timeoutMs);
    return data;
}

} // namespace quillory::testing
