/*
 * Checks how the start-up arguments are cut to a limit, how the first one decides between a switch
 * and a file path, and how a path becomes its full canonical form. Qt Test calls each _data method
 * first and then runs its test once per row, with QFETCH picking the columns up by name. Argument
 * lists go through getCommandLine with a limit of 2, and firstArgumentDecides hands the result on
 * to readStartRequest.
 */
#include "shell/CommandLine.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void splitting_data();
    void splitting();
    void firstArgumentDecides_data();
    void firstArgumentDecides();
    void longPathName();
};

void CommandLineTest::splitting_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("none") << QStringList{} << QStringList{};
    QTest::addRow("third argument dropped") << QStringList{"a", "b", "c"} << QStringList{"a", "b"};
    QTest::addRow("path with spaces stays whole")
        << QStringList{"/home/t/Quillory/Farm Animals.qyl"}
        << QStringList{"/home/t/Quillory/Farm Animals.qyl"};
    // Arguments come in already separated, so a tab or a space is part of a name and splits
    // nothing.
    QTest::addRow("tab inside a name")
        << QStringList{"a\tb.qyl", "/updated"} << QStringList{"a\tb.qyl", "/updated"};
}

void CommandLineTest::splitting() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QCOMPARE(getCommandLine(arguments, 2), expected);
}

void CommandLineTest::firstArgumentDecides_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("cmdSwitch");
    QTest::addColumn<QString>("cmdFilePath");
    QTest::addRow("none") << QStringList{} << ""
                          << "";
    QTest::addRow("updated") << QStringList{"/updated"} << "/updated"
                             << "";
    // Only the first argument counts, so the file after the switch leaves the path empty.
    QTest::addRow("updated then file") << QStringList{"/updated", "a.qyl"} << "/updated"
                                       << "";
    // A switch must match exactly. Anything else is taken as a path, even with a leading slash, as
    // absolute paths have one too.
    QTest::addRow("case matters") << QStringList{"/Updated"} << ""
                                  << "/Updated";
    QTest::addRow("file") << QStringList{"/tmp/a.qyl", "/updated"} << ""
                          << "/tmp/a.qyl";
}

void CommandLineTest::firstArgumentDecides() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, cmdSwitch);
    QFETCH(QString, cmdFilePath);
    const StartRequest request = readStartRequest(getCommandLine(arguments, 2));
    QCOMPARE(request.switchArgument, cmdSwitch);
    QCOMPARE(request.filePath, cmdFilePath);
}

void CommandLineTest::longPathName() {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("lists"));
    QFile file(dir.filePath(QStringLiteral("lists/animals.qyl")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The expected path is resolved as well, because the temporary directory may itself lie behind
    // a symbolic link.
    const QString canonical = QFileInfo(file).canonicalFilePath();

    QCOMPARE(quillory::longPathName(dir.path() + QStringLiteral("/lists/../lists/animals.qyl")),
             canonical);
    QCOMPARE(quillory::longPathName(dir.filePath(QStringLiteral("lists/missing.qyl"))), QString());
    // Quotes are not stripped; they make it the name of a file that does not exist, which gives an
    // empty result.
    QCOMPARE(quillory::longPathName(u'"' + canonical + u'"'), QString());
    QCOMPARE(quillory::longPathName(QString()), QString());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
