// The export's arguments: what each asks for, and every way they can be wrong.
#include "shell/export/ExportArguments.h"

#include <QTest>

using namespace quillory;

class ExportArgumentsTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheCommandLineFlagsLeaveTheWindow_data();
    void onlyTheCommandLineFlagsLeaveTheWindow();
    void readsEveryOption();
    void refusesWhatCannotBeDone_data();
    void refusesWhatCannotBeDone();
    void helpListsEveryOption();
};

void ExportArgumentsTest::onlyTheCommandLineFlagsLeaveTheWindow_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("commandLine");
    QTest::addRow("no arguments") << QStringList{} << false;
    QTest::addRow("a file to open") << QStringList{"list.qyl"} << false;
    QTest::addRow("the updated switch") << QStringList{"/updated"} << false;
    QTest::addRow("export") << QStringList{"--export", "pdf"} << true;
    QTest::addRow("export=") << QStringList{"--export=pdf"} << true;
    QTest::addRow("help") << QStringList{"--help"} << true;
    // Only the first argument decides, as for the window.
    QTest::addRow("export later") << QStringList{"list.qyl", "--export"} << false;
}

void ExportArgumentsTest::onlyTheCommandLineFlagsLeaveTheWindow() {
    QFETCH(QStringList, args);
    QFETCH(bool, commandLine);
    QCOMPARE(isCommandLineRequest(args), commandLine);
}

void ExportArgumentsTest::readsEveryOption() {
    const ExportRequest request =
        parseExportArguments({"--export", "brf", "--view=wordsearch-clues", "--width", "30",
                              "--seed", "4294967295", "--answers", "--copies=30", "--password-file",
                              "pw", "my list.qyl", "--output", "out.brf"});
    QVERIFY2(request.options, qPrintable(request.error));
    const ExportOptions& o = *request.options;
    QCOMPARE(o.format, ExportFormat::Brf);
    QCOMPARE(o.view, ExportView::WordSearchClues);
    QCOMPARE(o.width, 30);
    QCOMPARE(o.seed.value_or(0), 4294967295u);
    QVERIFY(o.answers);
    QCOMPARE(o.copies, 30);
    QCOMPARE(o.passwordFile, QString("pw"));
    QCOMPARE(o.input, QString("my list.qyl"));
    QCOMPARE(o.output, QString("out.brf"));
    const ExportRequest plain = parseExportArguments({"--export", "txt", "a.qyl", "-o", "a.txt"});
    QVERIFY(plain.options);
    QCOMPARE(plain.options->view, ExportView::FromList);
    QCOMPARE(plain.options->width, 40);
    QVERIFY(!plain.options->seed);
    QVERIFY(!plain.options->answers);
    QCOMPARE(plain.options->copies, 1);
}

void ExportArgumentsTest::refusesWhatCannotBeDone_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");
    QTest::addRow("no format") << QStringList{"a.qyl", "-o", "x"} << "--export FORMAT is missing";
    QTest::addRow("unknown format") << QStringList{"--export", "doc", "a.qyl", "-o", "x"}
                                    << "unknown format \"doc\": use pdf, brf, ipuz or txt";
    QTest::addRow("format without value") << QStringList{"--export"} << "--export needs a value";
    QTest::addRow("unknown view")
        << QStringList{"--export", "pdf", "--view", "maze", "a.qyl", "-o", "x"}
        << "unknown view \"maze\": use crossword, wordsearch-clues or wordsearch";
    QTest::addRow("width 35") << QStringList{"--export", "brf", "--width", "35", "a.qyl", "-o", "x"}
                              << "the braille width is 30 or 40 cells, not \"35\"";
    QTest::addRow("negative seed")
        << QStringList{"--export", "pdf", "--seed", "-1", "a.qyl", "-o", "x"}
        << "the seed is a whole number from 0 to 4294967295, not \"-1\"";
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
        << QStringList{"--export", "pdf", "a.qyl", "-o"} << "-o needs a value";
    QTest::addRow("unknown option")
        << QStringList{"--export", "pdf", "--colour", "a.qyl"} << "unknown option --colour";
    QTest::addRow("ipuz word search")
        << QStringList{"--export", "ipuz", "--view", "wordsearch", "a.qyl", "-o", "x"}
        << "ipuz holds a crossword: leave out --view or use --view crossword";
}

void ExportArgumentsTest::refusesWhatCannotBeDone() {
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    const ExportRequest request = parseExportArguments(args);
    QVERIFY(!request.options);
    QVERIFY(!request.help);
    QCOMPARE(request.error, error);
}

void ExportArgumentsTest::helpListsEveryOption() {
    QVERIFY(parseExportArguments({"--export", "pdf", "--help"}).help);
    const QString usage = exportUsage();
    for (const char* option :
         {"--export FORMAT", "--view VIEW", "--width 30|40", "--seed N", "--copies N", "--answers",
          "--password-file FILE", "-o, --output OUT", "-h, --help", "pdf", "brf", "ipuz", "txt",
          "crossword", "wordsearch-clues", "wordsearch"})
        QVERIFY2(usage.contains(QLatin1String(option)), option);
}

QTEST_GUILESS_MAIN(ExportArgumentsTest)
#include "tst_exportarguments.moc"
