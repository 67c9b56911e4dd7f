#include "platform/BoundedFileRead.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace quillory;

class BoundedFileReadTest : public QObject {
    Q_OBJECT
private slots:
    void readsWhatFits_data();
    void readsWhatFits();
    void pipeAndDeviceAreRefusedAtOnce_data();
    void pipeAndDeviceAreRefusedAtOnce();
    void messageNamesTheFile();

private:
    QTemporaryDir dir_;
};

void BoundedFileReadTest::readsWhatFits_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("error");
    QTest::addRow("empty") << QByteArray() << qint64(10) << int(FileReadError::None);
    QTest::addRow("exactly the limit")
        << QByteArray(10, 'a') << qint64(10) << int(FileReadError::None);
    QTest::addRow("one byte over")
        << QByteArray(11, 'a') << qint64(10) << int(FileReadError::TooLarge);
}

void BoundedFileReadTest::readsWhatFits() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, limit);
    QFETCH(int, error);
    QTemporaryDir dir;
    QFile file(dir.filePath("list.qyl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const BoundedRead read = readRegularFile(file.fileName(), limit);
    QCOMPARE(int(read.error), error);
    QCOMPARE(read.bytes, read.ok() ? bytes : QByteArray());
}

void BoundedFileReadTest::pipeAndDeviceAreRefusedAtOnce_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error");
    const QString fifo = dir_.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A pipe with no writer would block a plain open for ever; /dev/zero never ends.
    QTest::addRow("named pipe") << fifo << int(FileReadError::NotRegular);
    QTest::addRow("endless device")
        << QStringLiteral("/dev/zero") << int(FileReadError::NotRegular);
    QTest::addRow("folder") << dir_.path() << int(FileReadError::NotRegular);
    QTest::addRow("missing") << dir_.filePath("none") << int(FileReadError::Missing);
}

void BoundedFileReadTest::pipeAndDeviceAreRefusedAtOnce() {
    QFETCH(QString, path);
    QFETCH(int, error);
    QCOMPARE(int(readRegularFile(path, 1 << 20).error), error);
}

void BoundedFileReadTest::messageNamesTheFile() {
    QCOMPARE(describeReadError(FileReadError::NotRegular, "/tmp/pipe", 10),
             QStringLiteral("/tmp/pipe is not a regular file."));
    QVERIFY(describeReadError(FileReadError::TooLarge, "/tmp/big", 1 << 20).contains("/tmp/big"));
}

QTEST_GUILESS_MAIN(BoundedFileReadTest)
#include "tst_boundedfileread.moc"
