#include "desktop/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <sys/stat.h>
#include <unistd.h>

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
    void withoutARuntimeFolderTheCopiesStillMeet();
    void folderOthersCouldWriteIsNotTrusted_data();
    void folderOthersCouldWriteIsNotTrusted();

private:
    void startServer(int delayMs = 0);
    QByteArray startSecondCopy(int waitMs, const QStringList& arguments = {},
                               const QString& folder = {});
    QString id_;
    QProcessEnvironment environment_;
    QProcess server_;
};

void SingleInstanceTest::init() {
    id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    environment_ = QProcessEnvironment::systemEnvironment();
}

void SingleInstanceTest::cleanup() {
    if (server_.state() != QProcess::NotRunning) {
        server_.kill();
        server_.waitForFinished();
    }
}

void SingleInstanceTest::startServer(int delayMs) {
    server_.setProcessEnvironment(environment_);
    server_.start(QStringLiteral(PROBE_PATH),
                  {QStringLiteral("serve"), id_, QString::number(delayMs)});
    QVERIFY(server_.waitForStarted());
    QVERIFY(server_.waitForReadyRead(5000));
    QCOMPARE(server_.readLine().trimmed(), QByteArray("listening"));
}

QByteArray SingleInstanceTest::startSecondCopy(int waitMs, const QStringList& arguments,
                                               const QString& folder) {
    QProcess second;
    second.setWorkingDirectory(folder);
    second.setProcessEnvironment(environment_);
    second.start(QStringLiteral(PROBE_PATH), QStringList{QStringLiteral("start"), id_} + arguments);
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
    QTemporaryDir folder;
    QCOMPARE(startSecondCopy(5000, arguments, folder.path()), QByteArray("ended"));
    QVERIFY(server_.waitForFinished(5000));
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
    QCOMPARE(QSet<QByteArray>({said[0], said[1]}), QSet<QByteArray>({"running", "ended"}));
    const int runner = said[0] == "running" ? 0 : 1;
    QVERIFY(copies[1 - runner].waitForFinished(5000));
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

// A session without a runtime folder (su, some remote and lab logins): the copies meet in
// a folder made for the user in the temporary folder, which nobody else may enter.
void SingleInstanceTest::withoutARuntimeFolderTheCopiesStillMeet() {
    QTemporaryDir temporary;
    environment_.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment_.insert(QStringLiteral("TMPDIR"), temporary.path());
    startServer();
    QCOMPARE(startSecondCopy(5000, {QStringLiteral("/lists/animals.qyl")}), QByteArray("ended"));
    QVERIFY(server_.waitForFinished(5000));
    QCOMPARE(server_.readAllStandardOutput().trimmed(), QByteArray("activated /lists/animals.qyl"));
    struct stat made {};
    const QString folder = temporary.filePath(QStringLiteral("quillory-%1").arg(getuid()));
    QCOMPARE(lstat(QFile::encodeName(folder).constData(), &made), 0);
    QVERIFY(S_ISDIR(made.st_mode));
    QCOMPARE(made.st_mode & 07777, 0700u);
}

namespace {

bool makeFolder(const QString& path, mode_t mode) {
    return QDir().mkpath(path) && chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

void SingleInstanceTest::folderOthersCouldWriteIsNotTrusted_data() {
    QTest::addColumn<QString>("runtime");  // relative to a fresh folder; empty for none
    QTest::addColumn<QString>("squatted"); // the folder where another user's socket waits
    QTest::addColumn<uint>("mode");        // of the squatted folder
    QTest::addColumn<QString>("link");     // made a link to the squatted folder, if given
    QTest::addColumn<bool>("otherOwner");  // the squatted folder given to another user
    const QString own = QStringLiteral("tmp/quillory-%1").arg(getuid());
    QTest::addRow("runtime folder anyone may write") << "run"
                                                     << "run" << 0777u << "" << false;
    QTest::addRow("own folder anyone may write") << "" << own << 0777u << "" << false;
    QTest::addRow("own folder a link to a private one") << ""
                                                        << "elsewhere" << 0700u << own << false;
    // Only root can give a folder to another user.
    if (getuid() == 0)
        QTest::addRow("own folder another user made") << "" << own << 0700u << "" << true;
}

// Another local user made the folder first and waits in it with a socket of their own:
// this copy starts on its own and hands them nothing, not even which file it opens.
void SingleInstanceTest::folderOthersCouldWriteIsNotTrusted() {
    QFETCH(QString, runtime);
    QFETCH(QString, squatted);
    QFETCH(uint, mode);
    QFETCH(QString, link);
    QFETCH(bool, otherOwner);
    QTemporaryDir root;
    QVERIFY(makeFolder(root.filePath(QStringLiteral("tmp")), 0777));
    QVERIFY(makeFolder(root.filePath(squatted), mode));
    if (!link.isEmpty())
        QVERIFY(QFile::link(root.filePath(squatted), root.filePath(link)));
    // The squatter holds the lock a running copy holds, and listens where it would.
    const QString socket = root.filePath(squatted) + QStringLiteral("/quillory-") + id_;
    QLockFile lock(socket + QStringLiteral(".lock"));
    QVERIFY(lock.tryLock(0));
    QLocalServer squatter;
    QVERIFY(squatter.listen(socket));
    if (otherOwner)
        QCOMPARE(chown(QFile::encodeName(root.filePath(squatted)).constData(), 65534, 65534), 0);
    environment_.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty())
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(runtime));
    environment_.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));

    QCOMPARE(startSecondCopy(SingleInstance::kAnswerTimeoutMs + 3000,
                             {QStringLiteral("/lists/private.qyl")}),
             QByteArray("running"));
    QVERIFY(!squatter.waitForNewConnection(100));
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
