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
    void firstCopyStillStartingIsWaitedFor();
    void firstCopyThatNeverAnswersStillKeepsItOne();
    void staleSocketDoesNotStopTheNextStart();
    void socketIsTheUsersAlone();

private:
    void startServer(int delayMs = 0);
    QByteArray startSecondCopy(int waitMs);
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

void SingleInstanceTest::startServer(int delayMs) {
    server_.start(QStringLiteral(PROBE_PATH),
                  {QStringLiteral("serve"), id_, QString::number(delayMs)});
    QVERIFY(server_.waitForStarted());
    QVERIFY(server_.waitForReadyRead(5000));
    QCOMPARE(server_.readLine().trimmed(), QByteArray("listening"));
}

QByteArray SingleInstanceTest::startSecondCopy(int waitMs) {
    QProcess second;
    second.start(QStringLiteral(PROBE_PATH), {QStringLiteral("start"), id_});
    if (!second.waitForFinished(waitMs)) {
        second.kill();
        second.waitForFinished();
        return "still running";
    }
    return second.readAllStandardOutput().trimmed();
}

void SingleInstanceTest::secondCopyBringsTheFirstForwardAndEnds() {
    startServer();
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(startSecondCopy(5000), QByteArray("ended"));
    QVERIFY2(timer.elapsed() < 1000, "the second copy must end within a second");
    QVERIFY(server_.waitForFinished(5000));
    QCOMPARE(server_.readAllStandardOutput().trimmed(), QByteArray("activated"));
}

// The first copy listens but is busy for two seconds before it can answer, longer than
// a second copy used to wait.
void SingleInstanceTest::firstCopyStillStartingIsWaitedFor() {
    startServer(2000);
    QCOMPARE(startSecondCopy(SingleInstance::kAnswerTimeoutMs + 3000), QByteArray("ended"));
    QVERIFY(server_.waitForFinished(5000));
    QCOMPARE(server_.readAllStandardOutput().trimmed(), QByteArray("activated"));
}

void SingleInstanceTest::firstCopyThatNeverAnswersStillKeepsItOne() {
    startServer(60000);
    QCOMPARE(startSecondCopy(SingleInstance::kAnswerTimeoutMs + 3000), QByteArray("ended"));
    QCOMPARE(server_.state(), QProcess::Running);
}

void SingleInstanceTest::staleSocketDoesNotStopTheNextStart() {
    startServer();
    const QString socketPath = SingleInstance(id_).serverName();
    server_.kill(); // a crash leaves the socket file behind
    server_.waitForFinished();
    QVERIFY(QFileInfo::exists(socketPath));

    QCOMPARE(startSecondCopy(5000), QByteArray("running"));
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
