#include "Score.h"
#include "Shaping.h"
#include "SpeechJobs.h"

#include <QTest>

#include <stdexcept>

using namespace soundgen;

class SoundgenTest : public QObject {
    Q_OBJECT
private slots:
    void noteNamesGiveEqualTemperedPitches_data();
    void noteNamesGiveEqualTemperedPitches();
    void lengthsFollowTheTempo();
    void faultsNameTheirLine_data();
    void faultsNameTheirLine();
    void silenceIsTrimmedToAShortLeadAndTail();
    void everyPrintableCharacterGetsALetterFile();
};

void SoundgenTest::noteNamesGiveEqualTemperedPitches_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("hertz");
    QTest::addRow("concert A") << "A4" << 440.0;
    QTest::addRow("middle C") << "C4" << 261.626;
    QTest::addRow("sharp") << "C#5" << 554.365;
    QTest::addRow("flat") << "Bb2" << 116.541;
    QTest::addRow("octave below") << "A3" << 220.0;
    QTest::addRow("not a note") << "H4" << 0.0;
    QTest::addRow("no octave") << "C" << 0.0;
}

void SoundgenTest::noteNamesGiveEqualTemperedPitches() {
    QFETCH(QString, name);
    QFETCH(double, hertz);
    QVERIFY2(qAbs(noteFrequency(name) - hertz) < 0.01,
             qPrintable(QString::number(noteFrequency(name))));
}

void SoundgenTest::lengthsFollowTheTempo() {
    const Score score = parseScore(QStringLiteral("tempo 120\ntimbre organ # held notes\n"
                                                  "C5 1/4\n- 1/8\nC5+E5+G5 1/2\n"));
    QCOMPARE(score.timbre, Timbre::Organ);
    QCOMPARE(score.steps.size(), size_t(3));
    QCOMPARE(score.steps[0].seconds, 0.5);
    QVERIFY(score.steps[1].frequencies.empty());
    QCOMPARE(score.steps[2].frequencies.size(), size_t(3));
    // Three steps of 0.5, 0.25 and 1 s, and the organ's short release after the last.
    const Pcm pcm = renderScore(score, 8000);
    QVERIFY2(pcm.seconds() > 1.75 && pcm.seconds() < 1.9,
             qPrintable(QString::number(pcm.seconds())));
}

void SoundgenTest::faultsNameTheirLine_data() {
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("fault");
    QTest::addRow("unknown note") << "tempo 100\nQ5 1/4\n"
                                  << "line 2: unknown note Q5";
    QTest::addRow("bad length") << "C5 1/0\n"
                                << "line 1: bad length";
    QTest::addRow("unknown timbre") << "timbre kazoo\n"
                                    << "line 1: unknown timbre kazoo";
    QTest::addRow("no notes") << "tempo 90\n"
                              << "the score has no notes";
}

void SoundgenTest::faultsNameTheirLine() {
    QFETCH(QString, score);
    QFETCH(QString, fault);
    try {
        parseScore(score);
        QFAIL("accepted");
    } catch (const std::runtime_error& error) {
        QCOMPARE(QString::fromStdString(error.what()), fault);
    }
}

void SoundgenTest::silenceIsTrimmedToAShortLeadAndTail() {
    Pcm pcm;
    pcm.rate = 1000;
    pcm.samples.assign(500, 0.001f);                  // half a second of hiss
    pcm.samples.insert(pcm.samples.end(), 200, 0.5f); // the word
    pcm.samples.insert(pcm.samples.end(), 300, 0.0f);
    trimSilence(pcm, 0.01f, 0.010, 0.030);
    QCOMPARE(pcm.samples.size(), size_t(10 + 200 + 30));
    QCOMPARE(pcm.samples[10], 0.5f);

    Pcm quiet{1000, std::vector<float>(100, 0.001f)};
    trimSilence(quiet);
    QVERIFY(quiet.samples.empty());
}

void SoundgenTest::everyPrintableCharacterGetsALetterFile() {
    const Table names{{"20", "space"}, {"38s", "star"}};
    const auto jobs = letterJobs(Speaker{}, QStringLiteral("/k/"), names);
    QStringList outputs;
    for (const SpeechJob& job : jobs)
        outputs.append(job.output);
    // 95 of 0x20..0x7E, 27 defined in 0x80..0x9F, 95 of 0xA0..0xFF (not the soft hyphen),
    // and the star file.
    QCOMPARE(outputs.size(), 218);
    for (const char* present : {"/k/20.wav", "/k/41.wav", "/k/7E.wav", "/k/80.wav", "/k/A0.wav",
                                "/k/FF.wav", "/k/38s.wav"})
        QVERIFY2(outputs.contains(QString::fromLatin1(present)), present);
    for (const char* absent : {"/k/1F.wav", "/k/7F.wav", "/k/81.wav", "/k/AD.wav"})
        QVERIFY2(!outputs.contains(QString::fromLatin1(absent)), absent);
    QCOMPARE(jobs[size_t(outputs.indexOf("/k/20.wav"))].ssml, QStringLiteral("space"));
    QCOMPARE(jobs[size_t(outputs.indexOf("/k/26.wav"))].ssml,
             QStringLiteral("<say-as interpret-as=\"characters\">&amp;</say-as>"));
}

QTEST_GUILESS_MAIN(SoundgenTest)
#include "tst_soundgen.moc"
