#pragma once

#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QStringList>
#include <QTemporaryDir>

class QLocalSocket;

namespace quillory::testing {

// A speech-dispatcher stand-in on a Unix socket of its own, inside the test process, that
// the speech library is pointed at through SPEECHD_ADDRESS while it exists. It accepts
// every connection; it either never answers (a daemon that hangs from the start), or
// answers every command as done until it is given the first text to say and then goes
// silent (a daemon whose audio output hangs), or answers everything (a working daemon).
// Closing it ends every connection.
class FakeSpeechServer : public QObject {
public:
    enum class Silence { FromStart, FromSpeaking, Never };

    explicit FakeSpeechServer(Silence silence);
    ~FakeSpeechServer() override;

    bool listening() const { return server_.isListening(); }
    // The commands received so far, answered or not.
    QStringList commands() const { return commands_; }

private:
    void accept();
    void read(QLocalSocket* client);
    static QByteArray answer(const QString& command);

    Silence silence_;
    bool silent_;
    bool receivingText_ = false;
    QTemporaryDir dir_;
    QLocalServer server_;
    QList<QLocalSocket*> clients_;
    QStringList commands_;
    QByteArray previousAddress_;
    bool hadAddress_ = false;
};

} // namespace quillory::testing
