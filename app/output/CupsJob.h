#pragma once

#include <QByteArray>
#include <QString>

namespace quillory {

// Where the print server listens; an empty host is the system's own server.
struct CupsServer {
    QString host;
    int port = 0;
};

struct CupsJob {
    QString queue;
    QString title;
    QByteArray data;
    QString format; // a MIME type: the raw type passes the bytes to the device unchanged
    int copies = 1;
};

struct CupsJobResult {
    bool sent = false;
    int jobId = 0;
    QString error; // why the job was not taken, when it was not
};

inline const QString kRawFormat = QStringLiteral("application/vnd.cups-raw");
inline const QString kPdfFormat = QStringLiteral("application/pdf");

// Hands a job to a print queue and waits for the server's answer, at most `timeoutMs` for
// each step. It blocks: run it off the user-interface thread.
CupsJobResult sendCupsJob(const CupsServer& server, const CupsJob& job, int timeoutMs);

} // namespace quillory
