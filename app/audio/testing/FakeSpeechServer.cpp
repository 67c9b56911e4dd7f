#include "audio/testing/FakeSpeechServer.h"

#include <QLocalSocket>

namespace quillory::testing {

namespace {
const char* const kAddressVariable = "SPEECHD_ADDRESS";
}

FakeSpeechServer::FakeSpeechServer(Silence silence)
    : silence_(silence), silent_(silence == Silence::FromStart) {
    hadAddress_ = qEnvironmentVariableIsSet(kAddressVariable);
    previousAddress_ = qgetenv(kAddressVariable);
    const QString path = dir_.filePath(QStringLiteral("speechd.sock"));
    server_.listen(path);
    qputenv(kAddressVariable, "unix_socket:" + path.toLocal8Bit());
    connect(&server_, &QLocalServer::newConnection, this, &FakeSpeechServer::accept);
}

FakeSpeechServer::~FakeSpeechServer() {
    if (hadAddress_)
        qputenv(kAddressVariable, previousAddress_);
    else
        qunsetenv(kAddressVariable);
    for (QLocalSocket* client : std::as_const(clients_))
        client->abort();
    server_.close();
}

void FakeSpeechServer::accept() {
    while (QLocalSocket* client = server_.nextPendingConnection()) {
        clients_.append(client);
        client->setParent(this);
        connect(client, &QLocalSocket::readyRead, this, [this, client] { read(client); });
    }
}

// The protocol is one command a line, answered with status lines, a code of 2xx for done;
// lists come as lines of "code-" before the last. One output module with two voices is
// enough for the engine to come up: one English, one of a language Qt does not know, which
// it takes for the C locale, as with a real server's list.
QByteArray FakeSpeechServer::answer(const QString& command) {
    if (command == QLatin1String("LIST OUTPUT_MODULES"))
        return "250-espeak-ng\r\n250 OK MODULE LIST SENT\r\n";
    if (command.startsWith(QLatin1String("LIST SYNTHESIS_VOICES")))
        return "249-Bishnupriya Manipuri\tbpy\tnone\r\n"
               "249-English (America)\ten-US\tnone\r\n249 OK VOICE LIST SENT\r\n";
    if (command == QLatin1String("HISTORY GET CLIENT_ID"))
        return "245-1\r\n245 OK CLIENT ID SENT\r\n";
    if (command == QLatin1String("GET OUTPUT_MODULE"))
        return "251-espeak-ng\r\n251 OK GET RETURNED\r\n";
    return "200 OK\r\n";
}

// A text to say follows its command, up to a line of a lone dot, and is answered once,
// at its end: that answer is the first one a server whose audio hangs never gives.
void FakeSpeechServer::read(QLocalSocket* client) {
    while (client->canReadLine()) {
        const QString line = QString::fromUtf8(client->readLine()).trimmed();
        commands_.append(line);
        if (silent_)
            continue;
        if (receivingText_) {
            if (line != QLatin1String("."))
                continue;
            receivingText_ = false;
            silent_ = silence_ == Silence::FromSpeaking;
            if (!silent_)
                client->write("225-1\r\n225 OK MESSAGE QUEUED\r\n");
        } else if (line.compare(QLatin1String("SPEAK"), Qt::CaseInsensitive) == 0) {
            receivingText_ = true;
            client->write("230 OK RECEIVING DATA\r\n");
        } else {
            client->write(answer(line));
        }
    }
}

} // namespace quillory::testing
