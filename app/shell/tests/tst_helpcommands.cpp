#include "desktop/FeedUpdateComponent.h"
#include "shell/HelpCommands.h"
#include "shell/ShellServices.h"
#include "shell/VersionInfo.h"
#include "testing/CallDeadline.h"
#include "testing/ScriptedDialogs.h"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace quillory;

namespace {

// Does nothing for the check except note each closeAllForms call with its argument, so a test can
// tell whether the program was asked to close, how often and in which way.
class ClosingServices : public ShellServices {
public:
    void scaleForm() override {}
    void loadFeedbackSounds() override {}
    void openPuzzleFile(const QString&) override {}
    void showInstalledVersionMessage() override {}
    void hookWindow() override {}
    void unhookWindow() override {}
    void installKeyboardHook() override {}
    void removeKeyboardHook() override {}
    void writeLastGame() override {}
    void askToSave() override {}
    bool closeAllForms(bool activeFirst) override {
        closed << activeFirst;
        return true;
    }
    QList<bool> closed;
};

// Fits readFeed to the two-argument form the component calls by fixing the time-out. The time-out
// is captured by value because the returned reader is used after this function has ended.
FeedUpdateComponent::FeedReader readerWithin(std::chrono::milliseconds timeout) {
    return [timeout](const QUrl& feed, FeedUpdateComponent::FeedDone done) {
        return readFeed(feed, std::move(done), timeout);
    };
}

// An address that takes the connection and never says a word.
class SilentServer {
public:
    // No port is given, so the system picks a free one and feed() reads it back. One newConnection
    // signal may stand for several waiting connections, so the loop takes them until none is left.
    // Nothing reads from the sockets or writes to them.
    SilentServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                held_.append(socket);
        });
    }
    // An https client begins with a TLS handshake. Nothing here replies to it, so the check stays
    // open until it times out or is cancelled.
    QUrl feed() const {
        return QUrl(QStringLiteral("https://127.0.0.1:%1/feed.txt").arg(server_.serverPort()));
    }
    int connections() const { return int(held_.size()); }
    // With no connection held this is true at once, so a test must first wait until connections()
    // is no longer 0.
    bool allClosed() const {
        for (QTcpSocket* socket : held_)
            if (socket->state() == QAbstractSocket::ConnectedState)
                return false;
        return true;
    }

private:
    QTcpServer server_;
    // The sockets are children of server_ and are deleted with it; this list only points at them.
    QList<QTcpSocket*> held_;
};

// What the window was asked to show, in order.
struct RecordedView {
    QStringList seen;
    // The callbacks hold a pointer to this object, so it must stay in place for as long as a check
    // can call them. All three write to the one list, which keeps their order.
    UpdateCheckView view() {
        return {[this](const QString& text) { seen << text; }, [this] { seen << "answering"; },
                [this] { seen << "answered"; }};
    }
};

} // namespace

class HelpCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void updateCheckAgainstAFeed_data();
    void updateCheckAgainstAFeed();
    void aFeedThatIsNoFileIsRefusedAtOnce_data();
    void aFeedThatIsNoFileIsRefusedAtOnce();
    void updateReadyToInstallClosesTheProgram();
    void anUnansweredCheckSaysWhyWithoutHoldingTheWindow_data();
    void anUnansweredCheckSaysWhyWithoutHoldingTheWindow();
    void helpDocument();
    void aboutAndUpdatedTexts();
};

void HelpCommandsTest::updateCheckAgainstAFeed_data() {
    QTest::addColumn<QString>("feed"); // the feed file's text; "-" for no feed file
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("opened");
    const QString running = QString::fromLatin1(kProgramVersion);
    QTest::addRow("running the latest")
        << "version=" + running + "\nurl=https://example.org/get\n"
        << "Version " + running + " is the latest update and you are running it!!"
        << "";
    QTest::addRow("older in the feed")
        << "version=0.9\nurl=https://example.org/get"
        << "Version " + running + " is the latest update and you are running it!!"
        << "";
    QTest::addRow("newer in the feed")
        << "version=99.1.0\r\nurl=https://example.org/get\r\n"
        << "Quillory version 99.1.0 is available from https://example.org/get. Its download page "
           "has been opened in your browser."
        << "https://example.org/get";
    QTest::addRow("newer, page not https")
        << "version=99.1.0\nurl=http://example.org/get"
        << "The check for updates could not be made: the update source gives no https download "
           "page."
        << "";
    const QString newer = QStringLiteral("version=99.1.0\nurl=https://example.org/get\n");
    QTest::addRow("newer, at the size limit")
        << newer + QString(kFeedSizeLimit - newer.size(), u'\n')
        << "Quillory version 99.1.0 is available from https://example.org/get. Its download page "
           "has been opened in your browser."
        << "https://example.org/get";
    QTest::addRow("newer, past the size limit")
        << newer + QString(kFeedSizeLimit - newer.size() + 1, u'\n')
        << "The check for updates could not be made: the update source sent more than 64 KB."
        << "";
    QTest::addRow("newer, page without a host")
        << "version=99.1.0\nurl=https:///get"
        << "The check for updates could not be made: the update source gives no https download "
           "page."
        << "";
    QTest::addRow("a version with a suffix")
        << "version=99.1.0-beta\nurl=https://example.org/get"
        << "The check for updates could not be made: the update source names no version."
        << "";
    QTest::addRow("no version") << "hello"
                                << "The check for updates could not be made: the update source "
                                   "names no version."
                                << "";
    QTest::addRow("feed missing")
        << "-"
        << "The check for updates could not be made: the file FEED cannot be opened."
        << "";
}

void HelpCommandsTest::updateCheckAgainstAFeed() {
    QFETCH(QString, feed);
    QFETCH(QString, message);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    const QString path = dir.filePath("feed.txt");
    if (feed != "-") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(feed.toUtf8());
    }
    testing::ScriptedDialogs dialogs;
    ClosingServices services;
    QStringList pages;
    FeedUpdateComponent updater(
        QUrl::fromLocalFile(path), readerWithin(kFeedTimeout),
        [&](const QUrl& page) { pages << page.toString(); },
        [&](const QString& text) {
            dialogs.messageBox(text, MessageButtons::Ok, MessageIcon::Information);
        });
    runUpdateCheck(true, updater, dialogs, services);
    QCOMPARE(dialogs.messageTexts(), QStringList{message.replace("FEED", path)});
    QCOMPARE(pages, opened.isEmpty() ? QStringList{} : QStringList{opened});
    QVERIFY(services.closed.isEmpty());

    // Set up without a check: nothing is said.
    testing::ScriptedDialogs quiet;
    runUpdateCheck(false, updater, quiet, services);
    QVERIFY(quiet.messages.isEmpty());
}

void HelpCommandsTest::aFeedThatIsNoFileIsRefusedAtOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // FEED: the feed's path
    QTest::addRow("named pipe") << "fifo"
                                << "FEED is not a regular file";
    QTest::addRow("endless device") << "device"
                                    << "FEED is not a regular file";
    QTest::addRow("folder") << "folder"
                            << "FEED is not a regular file";
    QTest::addRow("60 MB") << "oversize"
                           << "the update source sent more than 64 KB";
}

// A feed setting that names a named pipe, a device, a folder or a huge file: Check for
// Updates answers at once with the reason and the window goes on.
void HelpCommandsTest::aFeedThatIsNoFileIsRefusedAtOnce() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath("feed");
    const QByteArray native = QFile::encodeName(path);
    if (kind == "fifo") {
        QCOMPARE(mkfifo(native.constData(), 0600), 0);
    } else if (kind == "device") {
        path = QStringLiteral("/dev/zero");
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(60 * 1024 * 1024)); // sparse: only reading it would take time
    }
    testing::ScriptedDialogs dialogs;
    ClosingServices services;
    FeedUpdateComponent updater(
        QUrl::fromLocalFile(path), readerWithin(kFeedTimeout), [](const QUrl&) {},
        [](const QString&) {});
    {
        const testing::CallDeadline deadline("the update check");
        runUpdateCheck(true, updater, dialogs, services);
    }
    QCOMPARE(dialogs.messageTexts(), QStringList{"The check for updates could not be made: " +
                                                 reason.replace("FEED", path) + "."});
    QVERIFY(!updater.checking());
}

void HelpCommandsTest::updateReadyToInstallClosesTheProgram() {
    // Answers 0 to every question, and does so inside startCheck, so the whole course of the check
    // is over when runUpdateCheck returns. The ran flag shows whether runUpdate was reached.
    class ReadyUpdate : public UpdateComponent {
    public:
        void setProduct(const QString&, const QString&, const QString&, const QString&) override {}
        void setProgramFolder(const QString&) override {}
        void prepareCheck(bool, qint32) override {}
        void startCheck(Answer answer) override { answer(0); }
        void cancelCheck() override {}
        bool checking() const override { return false; }
        qint32 pendingUpdate() override { return 0; }
        qint32 fetchUpdate(const QString&) override { return 0; }
        void runUpdate(qint32) override { ran = true; }
        QString failure() const override { return {}; }
        bool ran = false;
    } updater;
    testing::ScriptedDialogs dialogs;
    ClosingServices services;
    runUpdateCheck(true, updater, dialogs, services);
    // Exactly one call, with activeFirst true. The check only asks the program to close and leaves
    // the update itself unstarted.
    QCOMPARE(services.closed, QList<bool>{true});
    QVERIFY(!updater.ran);
}

void HelpCommandsTest::anUnansweredCheckSaysWhyWithoutHoldingTheWindow_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("reason");
    // The 300 ms given to the reader below are told as "0.3 s", and the host is the one in
    // SilentServer::feed().
    QTest::addRow("the time-out") << false << "no answer from 127.0.0.1 within 0.3 s";
    QTest::addRow("Escape") << true << "it was cancelled";
}

// The check returns at once with the window told that it runs; the answer names the real
// reason, and a cancelled check says nothing more later.
void HelpCommandsTest::anUnansweredCheckSaysWhyWithoutHoldingTheWindow() {
    QFETCH(bool, cancel);
    QFETCH(QString, reason);
    SilentServer server;
    testing::ScriptedDialogs dialogs;
    ClosingServices services;
    RecordedView recorded;
    // The component's own messages are dropped here, so the reason compared below can only have
    // come through the dialogs given to runUpdateCheck.
    FeedUpdateComponent updater(
        server.feed(), readerWithin(std::chrono::milliseconds(300)), [](const QUrl&) {},
        [](const QString&) {});
    runUpdateCheck(true, updater, dialogs, services, recorded.view());
    // Checked before any event is handled: only the start has been told, and no answer has come
    // yet.
    QCOMPARE(recorded.seen, QStringList{kCheckingForUpdates});
    QVERIFY(updater.checking());
    QVERIFY(dialogs.messages.isEmpty());
    // QTRY_COMPARE runs the event loop while it waits, which lets the server accept. Waiting for
    // the connection makes sure that the cancel meets a read under way and that allClosed() has a
    // socket to judge.
    QTRY_COMPARE(server.connections(), 1);
    if (cancel)
        updater.cancelCheck();
    const QStringList said{"The check for updates could not be made: " + reason + "."};
    QTRY_COMPARE(dialogs.messageTexts(), said);
    QCOMPARE(recorded.seen, (QStringList{kCheckingForUpdates, "answering", "answered"}));
    QVERIFY(!updater.checking());
    // The connection is let go, so nothing can answer later.
    QTRY_VERIFY(server.allClosed());
    // Compared once more after the events that closed the connection, to show that no second
    // message followed the first.
    QCOMPARE(dialogs.messageTexts(), said);
}

void HelpCommandsTest::helpDocument() {
    QTemporaryDir dir;
    // Points the help lookup at an empty directory, so the first call finds no document and must
    // say so without opening anything.
    qputenv("QUILLORY_DATA_DIR", dir.path().toLocal8Bit());
    testing::ScriptedDialogs dialogs;
    showHelpTopics(dialogs);
    QCOMPARE(dialogs.messageTexts(), QStringList{kHelpNotAvailable});
    QVERIFY(dialogs.openedWithDesktop.isEmpty());

    // An empty file is enough, since showHelpTopics only hands its address to the desktop.
    QFile guide(dir.filePath("wrenly_doc.htm"));
    QVERIFY(guide.open(QIODevice::WriteOnly));
    guide.close();
    // The recorded messages pile up over calls; without this the one from the first call would
    // fail the next check.
    dialogs.messages.clear();
    showHelpTopics(dialogs);
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(dialogs.openedWithDesktop, QList<QUrl>{QUrl::fromLocalFile(guide.fileName())});

    // Now the document exists but the desktop refuses it, which has to be told in a message of its
    // own.
    dialogs.desktopOpens = false;
    showHelpTopics(dialogs);
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messageTexts()[0].startsWith("The Help file could not be opened"));
    // The variable belongs to the whole process, and the directory it names is removed when this
    // test ends.
    qunsetenv("QUILLORY_DATA_DIR");
}

void HelpCommandsTest::aboutAndUpdatedTexts() {
    const QString version = QString::fromLatin1(kProgramVersion);
    QCOMPARE(updatedMessage(), "Quillory version " + version + " has been successfully installed.");
    const AboutTexts about = aboutTexts();
    QCOMPARE(about.caption, QStringLiteral("About Quillory"));
    QCOMPARE(about.title,
             "Quillory " + version + "\r\nCopyright 2026 Quillory developers, Quillory");
    QVERIFY(!about.description.isEmpty());
}

QTEST_GUILESS_MAIN(HelpCommandsTest)
#include "tst_helpcommands.moc"
