// The command line: what each argument asks for, every way the arguments can be wrong, and
// every output the export refuses because writing it would destroy a file.
#include "export/ExportTarget.h"
#include "export/ProgramArguments.h"
#include "shell/VersionInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace quillory;
using Mode = ProgramStart::Mode;

Q_DECLARE_METATYPE(ProgramStart::Mode)

namespace {

const QString kHint = QStringLiteral(" (wrenly --help lists the options)");

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class ExportArgumentsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startsWhatTheArgumentsAskFor_data();
    void startsWhatTheArgumentsAskFor();
    void readsEveryOption();
    void refusesWhatCannotBeDone_data();
    void refusesWhatCannotBeDone();
    void helpListsEveryOption();
    void refusesAnOutputThatWouldDestroyAFile_data();
    void refusesAnOutputThatWouldDestroyAFile();

private:
    QTemporaryDir dir_;
};

// A list, its password file, every other way to reach the list, and the files that are not
// regular files.
void ExportArgumentsTest::initTestCase() {
    QVERIFY(dir_.isValid());
    const QDir here(dir_.path());
    writeFile(here.filePath("list.qyl"), "Password x\n");
    writeFile(here.filePath("pw"), "tiger\n");
    writeFile(here.filePath("old.pdf"), "%PDF old");
    QVERIFY(QFile::link(here.filePath("list.qyl"), here.filePath("link.qyl")));
    QVERIFY(QFile::link(here.filePath("old.pdf"), here.filePath("link.pdf")));
    QVERIFY(QFile::link(here.filePath("gone.pdf"), here.filePath("dangling.pdf")));
    QCOMPARE(::link(QFile::encodeName(here.filePath("list.qyl")).constData(),
                    QFile::encodeName(here.filePath("hard.qyl")).constData()),
             0);
    QVERIFY(here.mkdir("folder"));
    QCOMPARE(::mkfifo(QFile::encodeName(here.filePath("fifo")).constData(), 0600), 0);
}

void ExportArgumentsTest::startsWhatTheArgumentsAskFor_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QStringList>("windowArguments");
    QTest::addRow("no arguments") << QStringList{} << Mode::Window << QStringList{};
    QTest::addRow("a file to open")
        << QStringList{"Farm Animals.qyl"} << Mode::Window << QStringList{"Farm Animals.qyl"};
    QTest::addRow("the updated switch, then a file")
        << QStringList{"/updated", "a.qyl"} << Mode::Window << QStringList{"/updated", "a.qyl"};
    QTest::addRow("a file named like an option, after --")
        << QStringList{"--", "-o.qyl", "--help"} << Mode::Window << QStringList{"-o.qyl", "--help"};
    QTest::addRow("help") << QStringList{"--help"} << Mode::Help << QStringList{};
    QTest::addRow("-h after a file") << QStringList{"a.qyl", "-h"} << Mode::Help << QStringList{};
    QTest::addRow("help wins over a wrong value")
        << QStringList{"--export", "doc", "--help"} << Mode::Help << QStringList{};
    QTest::addRow("version") << QStringList{"--version"} << Mode::Version << QStringList{};
    QTest::addRow("export") << QStringList{"--export=txt", "a.qyl", "-o", "a.txt"} << Mode::Export
                            << QStringList{};
    QTest::addRow("options after the list")
        << QStringList{"a.qyl", "-oa.txt", "--export", "txt"} << Mode::Export << QStringList{};
    QTest::addRow("unknown option")
        << QStringList{"--colour"} << Mode::BadArguments << QStringList{};
    QTest::addRow("unknown option before a file")
        << QStringList{"-x", "a.qyl"} << Mode::BadArguments << QStringList{};
    QTest::addRow("an unknown option is not taken for help")
        << QStringList{"--help", "--colour"} << Mode::BadArguments << QStringList{};
}

void ExportArgumentsTest::startsWhatTheArgumentsAskFor() {
    QFETCH(QStringList, args);
    QFETCH(Mode, mode);
    QFETCH(QStringList, windowArguments);
    const ProgramStart start = readProgramArguments(args);
    QCOMPARE(start.mode, mode);
    QCOMPARE(start.windowArguments, windowArguments);
    QCOMPARE(start.error.isEmpty(), mode != Mode::BadArguments);
}

void ExportArgumentsTest::readsEveryOption() {
    const ProgramStart start = readProgramArguments(
        {"--export", "brf", "--view=wordsearch-clues", "--width", "30", "--lines", "20",
         "--print-size=extra-large", "--seed", "4294967295", "--answers", "--copies=30",
         "--password-file", "pw", "my list.qyl", "--output", "out.brf"});
    QVERIFY2(start.mode == Mode::Export, qPrintable(start.error));
    const ExportOptions& o = start.exportOptions;
    QCOMPARE(o.format, ExportFormat::Brf);
    QCOMPARE(o.view, ExportView::WordSearchClues);
    QCOMPARE(o.width, 30);
    QCOMPARE(o.lines.value_or(0), 20);
    QCOMPARE(o.printSize.value_or(PrintSize::Standard), PrintSize::ExtraLarge);
    QCOMPARE(o.seed.value_or(0), 4294967295u);
    QVERIFY(o.answers);
    QCOMPARE(o.copies, 30);
    QCOMPARE(o.passwordFile, QString("pw"));
    QCOMPARE(o.input, QString("my list.qyl"));
    QCOMPARE(o.output, QString("out.brf"));
    const ProgramStart plain = readProgramArguments({"--export", "txt", "a.qyl", "-o", "-"});
    QCOMPARE(plain.mode, Mode::Export);
    QCOMPARE(plain.exportOptions.output, QString("-"));
    QCOMPARE(plain.exportOptions.view, ExportView::FromList);
    QCOMPARE(plain.exportOptions.width, 40);
    QVERIFY(!plain.exportOptions.seed);
    QVERIFY(!plain.exportOptions.answers);
    // The window's remembered choices hold unless given.
    QVERIFY(!plain.exportOptions.lines);
    QVERIFY(!plain.exportOptions.printSize);
    QCOMPARE(plain.exportOptions.copies, 1);
}

void ExportArgumentsTest::refusesWhatCannotBeDone_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");
    QTest::addRow("options without --export")
        << QStringList{"--seed", "3", "a.qyl", "-o", "x"} << "--export FORMAT is missing";
    QTest::addRow("unknown format") << QStringList{"--export", "doc", "a.qyl", "-o", "x"}
                                    << "unknown format \"doc\": use pdf, brf, ipuz or txt";
    QTest::addRow("format without value")
        << QStringList{"--export"} << "missing value after '--export'";
    QTest::addRow("unknown view")
        << QStringList{"--export", "pdf", "--view", "maze", "a.qyl", "-o", "x"}
        << "unknown view \"maze\": use crossword, wordsearch-clues or wordsearch";
    QTest::addRow("width 35") << QStringList{"--export", "brf", "--width", "35", "a.qyl", "-o", "x"}
                              << "the braille width is 30 or 40 cells, not \"35\"";
    QTest::addRow("19 lines") << QStringList{"--export", "brf", "--lines", "19", "a.qyl", "-o", "x"}
                              << "a braille page has 20 to 28 lines, not \"19\"";
    QTest::addRow("29 lines") << QStringList{"--export", "brf", "--lines=29", "a.qyl", "-o", "x"}
                              << "a braille page has 20 to 28 lines, not \"29\"";
    QTest::addRow("lines not a number")
        << QStringList{"--export", "brf", "--lines", "many", "a.qyl", "-o", "x"}
        << "a braille page has 20 to 28 lines, not \"many\"";
    QTest::addRow("unknown print size")
        << QStringList{"--export", "pdf", "--print-size", "huge", "a.qyl", "-o", "x"}
        << "unknown print size \"huge\": use standard, large or extra-large";
    QTest::addRow("negative seed")
        << QStringList{"--export", "pdf", "--seed", "-1", "a.qyl", "-o", "x"}
        << "the seed is a whole number from 0 to 4294967295, not \"-1\"";
    QTest::addRow("signed seed") << QStringList{"--export", "pdf", "--seed=+5", "a.qyl", "-o", "x"}
                                 << "the seed is a whole number from 0 to 4294967295, not \"+5\"";
    QTest::addRow("seed too large")
        << QStringList{"--export", "pdf", "--seed", "4294967296", "a.qyl", "-o", "x"}
        << "the seed is a whole number from 0 to 4294967295, not \"4294967296\"";
    QTest::addRow("no copies") << QStringList{"--export", "pdf", "--copies", "0",
                                              "a.qyl",    "-o",  "x"}
                               << "the number of copies is 1 to 200, not \"0\"";
    QTest::addRow("copies not a number")
        << QStringList{"--export", "pdf", "--copies", "ten", "a.qyl", "-o", "x"}
        << "the number of copies is 1 to 200, not \"ten\"";
    QTest::addRow("copies of the list")
        << QStringList{"--export", "txt", "--copies", "2", "a.qyl", "-o", "x"}
        << "txt holds the word list, the same in every copy: leave out --copies";
    QTest::addRow("no list") << QStringList{"--export", "pdf", "-o", "x"}
                             << "the puzzle file (LIST.qyl) is missing";
    QTest::addRow("two lists") << QStringList{"--export", "pdf", "a.qyl", "b.qyl", "-o", "x"}
                               << "only one list can be exported at a time: \"b.qyl\"";
    QTest::addRow("no output") << QStringList{"--export", "pdf", "a.qyl"}
                               << "the output file (-o OUT) is missing";
    QTest::addRow("output without value")
        << QStringList{"--export", "pdf", "a.qyl", "-o"} << "missing value after '-o'";
    QTest::addRow("a switch given a value")
        << QStringList{"--export", "pdf", "--answers=yes", "a.qyl", "-o", "x"}
        << "unexpected value after '--answers'";
    QTest::addRow("unknown option")
        << QStringList{"--export", "pdf", "--colour=red", "a.qyl"} << "unknown option --colour";
    QTest::addRow("ipuz word search")
        << QStringList{"--export", "ipuz", "--view", "wordsearch", "a.qyl", "-o", "x"}
        << "ipuz holds a crossword: leave out --view or use --view crossword";
}

void ExportArgumentsTest::refusesWhatCannotBeDone() {
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    const ProgramStart start = readProgramArguments(args);
    QCOMPARE(start.mode, Mode::BadArguments);
    QCOMPARE(start.error, error + kHint);
    QVERIFY(!start.error.contains(u'\n'));
}

void ExportArgumentsTest::helpListsEveryOption() {
    const QString usage = programUsage();
    for (const char* option : {"--export FORMAT",
                               "--view VIEW",
                               "--width 30|40",
                               "--lines N",
                               "--print-size SIZE",
                               "standard",
                               "large",
                               "extra-large",
                               "--seed N",
                               "--copies N",
                               "--answers",
                               "--password-file FILE",
                               "-o, --output OUT",
                               "-h, --help",
                               "--version",
                               "pdf",
                               "brf",
                               "ipuz",
                               "txt",
                               "crossword",
                               "wordsearch-clues",
                               "wordsearch",
                               "- for the standard output"})
        QVERIFY2(usage.contains(QLatin1String(option)), option);
    // Every line fits a terminal of 80 columns without wrapping.
    for (const QString& line : usage.split(u'\n'))
        QVERIFY2(line.size() < 80, qPrintable(line));
    QCOMPARE(versionLine(), QStringLiteral("wrenly (Quillory) ") + kProgramVersion + u'\n');
}

void ExportArgumentsTest::refusesAnOutputThatWouldDestroyAFile_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("refusal"); // empty: the export may write there
    QTest::addRow("the list") << "list.qyl"
                              << "is the list";
    QTest::addRow("the list by another path") << "folder/../list.qyl"
                                              << "is the list";
    QTest::addRow("a symbolic link to the list") << "link.qyl"
                                                 << "is the list";
    QTest::addRow("a hard link to the list") << "hard.qyl"
                                             << "is the list";
    QTest::addRow("the password file") << "pw"
                                       << "is the password file";
    QTest::addRow("a folder") << "folder"
                              << "is a folder, not a regular file";
    QTest::addRow("a named pipe") << "fifo"
                                  << "is a named pipe, not a regular file";
    QTest::addRow("a device") << "/dev/null"
                              << "is a device, not a regular file";
    QTest::addRow("a new file") << "new.pdf"
                                << "";
    QTest::addRow("an old export") << "old.pdf"
                                   << "";
    QTest::addRow("a link to an old export") << "link.pdf"
                                             << "";
    QTest::addRow("a link to no file yet") << "dangling.pdf"
                                           << "";
    QTest::addRow("the standard output") << "-"
                                         << "";
}

void ExportArgumentsTest::refusesAnOutputThatWouldDestroyAFile() {
    QFETCH(QString, output);
    QFETCH(QString, refusal);
    const QDir here(dir_.path());
    ExportOptions options;
    options.format = ExportFormat::Txt; // text may go to a terminal too
    options.input = here.filePath("list.qyl");
    options.passwordFile = here.filePath("pw");
    options.output = output == QLatin1String("-") ? output : here.filePath(output);
    const std::optional<QString> why = refusedOutput(options);
    if (refusal.isEmpty()) {
        QVERIFY2(!why, qPrintable(why.value_or(QString())));
        return;
    }
    QVERIFY(why);
    QVERIFY2(why->startsWith(options.output + u' ') && why->contains(refusal), qPrintable(*why));
}

QTEST_GUILESS_MAIN(ExportArgumentsTest)
#include "tst_exportarguments.moc"
