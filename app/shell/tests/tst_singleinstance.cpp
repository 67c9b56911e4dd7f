/*
 * Checks that a program started twice under one id ends up as a single running copy, by launching
 * a separate probe program and reading what it prints. In serve mode the probe listens and reports
 * being activated, in start mode it plays the second copy, and in run mode it may turn out to be
 * either. Each test gets an id of its own, and cleanup ends a server left running, so tests do not
 * meet each other's sockets.
 */
#include "shell/SingleInstance.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace quillory;

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondCopyBringsTheFirstForwardAndEnds();
    void secondCopyHandsItsFileOver_data();
    void secondCopyHandsItsFileOver();
    void twoCopiesStartedTogetherEndWithOne();
    void firstCopyStillStartingIsWaitedFor();
    void firstCopyThatNeverAnswersStillKeepsItOne();
    void staleSocketDoesNotStopTheNextStart();
    void socketIsTheUsersAlone();

private:
    void startServer(int delayMs = 0);
    QByteArray startSecondCopy(int waitMs, const QStringList& arguments = {},
                               const QString& folder = {});
    QString id_;
    QProcess server_;
};

void SingleInstanceTest::init() {
    id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void SingleInstanceTest::cleanup() {
    // Runs after a failed test too. The tests share server_, and a QProcess cannot be started
    // again while its program still runs.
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
    // Waiting for this line ensures that the first copy listens before a second one is started.
    // Reading it also takes it off the output, so the tests later see only what follows, such as
    // "activated".
    QCOMPARE(server_.readLine().trimmed(), QByteArray("listening"));
}

QByteArray SingleInstanceTest::startSecondCopy(int waitMs, const QStringList& arguments,
                                               const QString& folder) {
    QProcess second;
    second.setWorkingDirectory(folder);
    second.start(QStringLiteral(PROBE_PATH), QStringList{QStringLiteral("start"), id_} + arguments);
    // A copy that ends within waitMs is judged by its own output. Otherwise it is killed and the
    // result says so, because QVERIFY cannot be used in a function that returns a value.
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
    // An answering copy is not waited for up to the time-out.
    QVERIFY2(timer.elapsed() < SingleInstance::kAnswerTimeoutMs / 2,
             qPrintable(QString::number(timer.elapsed())));
    QVERIFY(server_.waitForFinished(5000));
    QCOMPARE(server_.readAllStandardOutput().trimmed(), QByteArray("activated"));
}

void SingleInstanceTest::secondCopyHandsItsFileOver_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("handed"); // relative to the second copy's folder
    QTest::addRow("a file next to it") << QStringList{"animals.qyl"} << "animals.qyl";
    QTest::addRow("blanks and accents")
        << QStringList{"Été lists/my list.qyl"} << "Été lists/my list.qyl";
    QTest::addRow("the update switch is no file") << QStringList{"/updated"} << "";
}

// The running copy gets the file as a path it can open from its own folder.
void SingleInstanceTest::secondCopyHandsItsFileOver() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, handed);
    startServer();
    // The folder stays empty: none of the named files is created, so handing over cannot depend on
    // the file being there.
    QTemporaryDir folder;
    QCOMPARE(startSecondCopy(5000, arguments, folder.path()), QByteArray("ended"));
    QVERIFY(server_.waitForFinished(5000));
    // With the second copy in /tmp/x, animals.qyl has to arrive as "activated /tmp/x/animals.qyl";
    // the update switch gives "activated" alone.
    const QString expected = handed.isEmpty() ? QString() : ' ' + folder.filePath(handed);
    QCOMPARE(QString::fromUtf8(server_.readAllStandardOutput().trimmed()), "activated" + expected);
}

// Started at the same moment, each with its file: one runs, the other ends and hands its
// file to the one that runs.
void SingleInstanceTest::twoCopiesStartedTogetherEndWithOne() {
    QProcess copies[2];
    for (int i = 0; i < 2; ++i)
        copies[i].start(QStringLiteral(PROBE_PATH),
                        {QStringLiteral("run"), id_, QStringLiteral("/lists/copy%1.qyl").arg(i)});
    QByteArray said[2];
    for (int i = 0; i < 2; ++i) {
        QVERIFY(copies[i].waitForReadyRead(10000));
        said[i] = copies[i].readLine().trimmed();
    }
    // Either copy may win, so the two answers are compared as a set.
    QCOMPARE(QSet<QByteArray>({said[0], said[1]}), QSet<QByteArray>({"running", "ended"}));
    const int runner = said[0] == "running" ? 0 : 1;
    QVERIFY(copies[1 - runner].waitForFinished(5000));
    // The activation line may have arrived together with "running" and be buffered already;
    // waiting for new output would then time out.
    if (!copies[runner].canReadLine())
        QVERIFY(copies[runner].waitForReadyRead(5000));
    QCOMPARE(copies[runner].readLine().trimmed(),
             QStringLiteral("activated /lists/copy%1.qyl").arg(1 - runner).toUtf8());
    copies[runner].kill();
    copies[runner].waitForFinished();
}

// The first copy listens but is busy starting for half the answer time-out before it can
// answer, longer than a second copy used to wait.
void SingleInstanceTest::firstCopyStillStartingIsWaitedFor() {
    startServer(SingleInstance::kAnswerTimeoutMs / 2);
    QCOMPARE(startSecondCopy(SingleInstance::kAnswerTimeoutMs + 3000), QByteArray("ended"));
    QVERIFY(server_.waitForFinished(5000));
    QCOMPARE(server_.readAllStandardOutput().trimmed(), QByteArray("activated"));
}

void SingleInstanceTest::firstCopyThatNeverAnswersStillKeepsItOne() {
    // With a delay of a minute the second copy is meant to give up on an answer. It must still end
    // rather than run beside the first, which is left running.
    startServer(60000);
    QCOMPARE(startSecondCopy(SingleInstance::kAnswerTimeoutMs + 3000), QByteArray("ended"));
    QCOMPARE(server_.state(), QProcess::Running);
}

void SingleInstanceTest::staleSocketDoesNotStopTheNextStart() {
    startServer();
    const QString socketPath = SingleInstance(id_).serverName();
    server_.kill(); // a crash leaves the socket file behind
    server_.waitForFinished();
    // Without the leftover file the start below would prove nothing.
    QVERIFY(QFileInfo::exists(socketPath));

    QCOMPARE(startSecondCopy(5000), QByteArray("running"));
}

void SingleInstanceTest::socketIsTheUsersAlone() {
    SingleInstance instance(id_);
    QVERIFY(instance.listen());
    const auto permissions = QFile::permissions(instance.serverName());
    QVERIFY(permissions & QFileDevice::WriteOwner);
    // The masked value is zero only if none of the four rights is set, so a single one of them
    // fails the test.
    QVERIFY(!(permissions & (QFileDevice::WriteGroup | QFileDevice::WriteOther |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther)));
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
