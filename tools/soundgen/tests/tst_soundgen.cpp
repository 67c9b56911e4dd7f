/*
 * Checks note names, score parsing and rendering, silence trimming and the list of letter clips,
 * using small inputs built in the code. The scores pass through parseScore and, where sound
 * matters, on through renderScore, whose samples are then measured. For letters only the job list
 * is examined; runSpeechJobs is not called, so nothing is recorded here. Table-driven tests take
 * their rows from the slot of the same name ending in _data.
 */
#include "Score.h"
#include "Shaping.h"
#include "SpeechJobs.h"

#include <QTest>

#include <stdexcept>

using namespace soundgen;

// Qt Test runs the private slots as tests and pairs a slot with its _data slot by name alone, so
// the two have to be renamed together.
class SoundgenTest : public QObject {
    Q_OBJECT
private slots:
    void noteNamesGiveEqualTemperedPitches_data();
    void noteNamesGiveEqualTemperedPitches();
    void lengthsFollowTheTempo();
    void sharpsAreNotesAndCommentsStayComments_data();
    void sharpsAreNotesAndCommentsStayComments();
    void aSharpSoundsASemitoneAbove();
    void faultsNameTheirLine_data();
    void faultsNameTheirLine();
    void silenceIsTrimmedToAShortLeadAndTail();
    void everyCharacterButControlsGetsALetterFile();
};

void SoundgenTest::noteNamesGiveEqualTemperedPitches_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("hertz");
    QTest::addRow("concert A") << "A4" << 440.0;
    QTest::addRow("middle C") << "C4" << 261.626;
    // C#5 is four semitones above A4: 440 * 2^(4/12) = 554.365.
    QTest::addRow("sharp") << "C#5" << 554.365;
    QTest::addRow("flat") << "Bb2" << 116.541;
    QTest::addRow("octave below") << "A3" << 220.0;
    // A name that cannot be read gives 0 rather than an exception, be it an unknown letter or a
    // missing octave.
    QTest::addRow("not a note") << "H4" << 0.0;
    QTest::addRow("no octave") << "C" << 0.0;
}

void SoundgenTest::noteNamesGiveEqualTemperedPitches() {
    QFETCH(QString, name);
    QFETCH(double, hertz);
    // The expected values are rounded to three decimals, hence the small tolerance.
    QVERIFY2(qAbs(noteFrequency(name) - hertz) < 0.01,
             qPrintable(QString::number(noteFrequency(name))));
}

void SoundgenTest::lengthsFollowTheTempo() {
    const Score score = parseScore(QStringLiteral("tempo 120\ntimbre organ # held notes\n"
                                                  "C5 1/4\n- 1/8\nC5+E5+G5 1/2\n"));
    // Also shows that the comment after the setting is cut off before the timbre is looked up.
    QCOMPARE(score.timbre, Timbre::Organ);
    QCOMPARE(score.steps.size(), size_t(3));
    // At 120 quarter notes a minute, one lasts 60 / 120 = 0.5 s.
    QCOMPARE(score.steps[0].seconds, 0.5);
    // A rest stays in the list as a step without frequencies, so it still takes up its time.
    QVERIFY(score.steps[1].frequencies.empty());
    QCOMPARE(score.steps[2].frequencies.size(), size_t(3));
    // Three steps of 0.5, 0.25 and 1 s, and the organ's short release after the last.
    const Pcm pcm = renderScore(score, 8000);
    // The steps add up to 1.75 s, which leaves the release less than 0.15 s.
    QVERIFY2(pcm.seconds() > 1.75 && pcm.seconds() < 1.9,
             qPrintable(QString::number(pcm.seconds())));
}

void SoundgenTest::sharpsAreNotesAndCommentsStayComments_data() {
    QTest::addColumn<QString>("score");
    QTest::addColumn<QList<double>>("firstStep"); // hertz of the notes of the first step
    QTest::addColumn<int>("steps");
    QTest::addRow("sharp note") << "C#5 1/4\n" << QList<double>{554.365} << 1;
    QTest::addRow("chord of sharps") << "F#4+A#4+C#5 1/2\n"
                                     << QList<double>{369.994, 466.164, 554.365} << 1;
    // Were the comment read as music, the C#5 in it would upset the notes or the step count.
    QTest::addRow("comment after a note") << "C5 1/4 # then C#5\nD5 1/4\n"
                                          << QList<double>{523.251} << 2;
    QTest::addRow("comment line") << "# G#4 is left out\nG4 1/8\n" << QList<double>{391.995} << 1;
    // No space precedes the first #, yet it starts a comment, while the one in A#3 belongs to the
    // note.
    QTest::addRow("comment after a setting") << "timbre bell# bright\nA#3 1/8 #quiet\n"
                                             << QList<double>{233.082} << 1;
}

void SoundgenTest::sharpsAreNotesAndCommentsStayComments() {
    QFETCH(QString, score);
    QFETCH(QList<double>, firstStep);
    QFETCH(int, steps);
    const Score parsed = parseScore(score);
    QCOMPARE(parsed.steps.size(), size_t(steps));
    // The count check above leaves the test on a mismatch, and each row expects at least one step,
    // so front() is valid here.
    const std::vector<double>& heard = parsed.steps.front().frequencies;
    // Equal sizes have to be settled first, because the loop indexes both lists; it also expects
    // the notes in the order they were written.
    QCOMPARE(heard.size(), size_t(firstStep.size()));
    for (size_t i = 0; i < heard.size(); ++i)
        QVERIFY2(qAbs(heard[i] - firstStep[qsizetype(i)]) < 0.01,
                 qPrintable(QString::number(heard[i])));
}

// Counted from the rendered samples, so the note is the one a listener would hear: the
// soft timbre's weak second partial leaves two zero crossings per period.
void SoundgenTest::aSharpSoundsASemitoneAbove() {
    const int rate = 44100;
    auto pitchOf = [rate](const char* score) {
        const Pcm pcm = renderScore(parseScore(QString::fromLatin1(score)), rate);
        // The window runs from 0.25 s to 0.75 s, leaving out the start of the note, and the whole
        // note has to last beyond it.
        const size_t from = size_t(rate) / 4;
        const size_t to = from + size_t(rate) / 2;
        int crossings = 0;
        for (size_t i = from + 1; i < to; ++i)
            if ((pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0))
                ++crossings;
        // The count equals the pitch in hertz: 523.25 Hz makes about 261.6 periods in half a
        // second, and so about 523 crossings.
        return double(crossings); // two a period, over half a second
    };
    const double natural = pitchOf("timbre soft\nC5 1/1\n");
    const double sharp = pitchOf("timbre soft\nC#5 1/1\n");
    // A tolerance of 5 absorbs the crossings lost at the window's edges, yet stays far below the
    // 31 Hz between the two notes.
    QVERIFY2(qAbs(natural - 523.25) < 5, qPrintable(QString::number(natural)));
    QVERIFY2(qAbs(sharp - 554.37) < 5, qPrintable(QString::number(sharp)));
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
    // This fault belongs to the score as a whole, so its message carries no line number.
    QTest::addRow("no notes") << "tempo 90\n"
                              << "the score has no notes";
}

void SoundgenTest::faultsNameTheirLine() {
    QFETCH(QString, score);
    QFETCH(QString, fault);
    try {
        parseScore(score);
        // Reached only if parseScore accepts the faulty score.
        QFAIL("accepted");
    } catch (const std::runtime_error& error) {
        QCOMPARE(QString::fromStdString(error.what()), fault);
    }
}

void SoundgenTest::silenceIsTrimmedToAShortLeadAndTail() {
    Pcm pcm;
    // At this rate a sample lasts one millisecond, so the lead of 0.010 s and the tail of 0.030 s
    // are 10 and 30 samples.
    pcm.rate = 1000;
    // The hiss is not zero but lies below the threshold of 0.01 passed to trimSilence, so it has
    // to count as silence.
    pcm.samples.assign(500, 0.001f);                  // half a second of hiss
    pcm.samples.insert(pcm.samples.end(), 200, 0.5f); // the word
    pcm.samples.insert(pcm.samples.end(), 300, 0.0f);
    trimSilence(pcm, 0.01f, 0.010, 0.030);
    QCOMPARE(pcm.samples.size(), size_t(10 + 200 + 30));
    // The word starts right after the ten samples of lead.
    QCOMPARE(pcm.samples[10], 0.5f);

    Pcm quiet{1000, std::vector<float>(100, 0.001f)};
    // With nothing above the default threshold, no lead or tail is kept either.
    trimSilence(quiet);
    QVERIFY(quiet.samples.empty());
}

void SoundgenTest::everyCharacterButControlsGetsALetterFile() {
    // The first key renames an existing character and adds no file; the second is no character
    // code and adds one.
    const Table names{{"20", "space"}, {"38s", "star"}};
    const auto jobs = letterJobs(Speaker{}, QStringLiteral("/k/"), names);
    QStringList outputs;
    for (const SpeechJob& job : jobs)
        outputs.append(job.output);
    // 95 of 0x20..0x7E, 27 defined in 0x80..0x9F, 96 of 0xA0..0xFF (the soft hyphen
    // too: it can be typed), and the star file.
    QCOMPARE(outputs.size(), 219);
    for (const char* present : {"/k/20.wav", "/k/41.wav", "/k/7E.wav", "/k/80.wav", "/k/A0.wav",
                                "/k/AD.wav", "/k/FF.wav", "/k/38s.wav"})
        QVERIFY2(outputs.contains(QString::fromLatin1(present)), present);
    // Two control characters, and 0x81, which the code page leaves undefined.
    for (const char* absent : {"/k/1F.wav", "/k/7F.wav", "/k/81.wav"})
        QVERIFY2(!outputs.contains(QString::fromLatin1(absent)), absent);
    // A name from the table is spoken as plain text, without the say-as element.
    QCOMPARE(jobs[size_t(outputs.indexOf("/k/20.wav"))].ssml, QStringLiteral("space"));
    // The ampersand has to be escaped, since the text becomes part of SSML markup.
    QCOMPARE(jobs[size_t(outputs.indexOf("/k/26.wav"))].ssml,
             QStringLiteral("<say-as interpret-as=\"characters\">&amp;</say-as>"));
}

// Needs no display, as it sets up a core application only. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(SoundgenTest)
#include "tst_soundgen.moc"
