#include "shell/SingleInstance.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QUuid>

using namespace quillory;

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondCopyBringsTheFirstForwardAndEnds();
    void staleSocketDoesNotStopTheNextStart();
    void socketIsTheUsersAlone();

private:
    void startServer();
    QString id_;
    QProcess server_;
};

void SingleInstanceTest::init() {
    id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void SingleInstanceTest::cleanup() {
    if (server_.state() != QProcess::NotRunning) {
        server_.kill();
        server_.waitForFinished();
    }
}

void SingleInstanceTest::startServer() {
    server_.start(QStringLiteral(PROBE_PATH), {QStringLiteral("serve"), id_});
    QVERIFY(server_.waitForStarted());
    QVERIFY(server_.waitForReadyRead(5000));
    QCOMPARE(server_.readLine().trimmed(), QByteArray("listening"));
}

void SingleInstanceTest::secondCopyBringsTheFirstForwardAndEnds() {
    startServer();
    QElapsedTimer timer;
    timer.start();
    QProcess second;
    second.start(QStringLiteral(PROBE_PATH), {QStringLiteral("start"), id_});
    QVERIFY(second.waitForFinished(5000));
    QVERIFY2(timer.elapsed() < 1000, "the second copy must end within a second");
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("handed over"));
    QVERIFY(server_.waitForFinished(5000));
    QCOMPARE(server_.readAllStandardOutput().trimmed(), QByteArray("activated"));
}

void SingleInstanceTest::staleSocketDoesNotStopTheNextStart() {
    startServer();
    const QString socketPath = SingleInstance(id_).serverName();
    server_.kill(); // a crash leaves the socket file behind
    server_.waitForFinished();
    QVERIFY(QFileInfo::exists(socketPath));

    QProcess next;
    next.start(QStringLiteral(PROBE_PATH), {QStringLiteral("start"), id_});
    QVERIFY(next.waitForFinished(5000));
    QCOMPARE(next.readAllStandardOutput().trimmed(), QByteArray("running"));
}

void SingleInstanceTest::socketIsTheUsersAlone() {
    SingleInstance instance(id_);
    QVERIFY(instance.listen());
    const auto permissions = QFile::permissions(instance.serverName());
    QVERIFY(permissions & QFileDevice::WriteOwner);
    QVERIFY(!(permissions & (QFileDevice::WriteGroup | QFileDevice::WriteOther |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther)));
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
