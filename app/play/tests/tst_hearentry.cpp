// Hear the Pattern and Hear the Crossing, through their handlers, on the fixture's
// crossword as the student leaves it: empty, half typed, and squares with and without a
// crossing word.
#include "PlayFixture.h"

#include "play/HearEntry.h"

#include <QPoint>
#include <QTest>

namespace quillory::testing {

namespace {

// Goes through the data table as an int and is cast back in the test, so the type need not be made
// known to Qt's meta-type system.
enum class Key { Pattern, Crossing };

} // namespace

class HearEntryTest : public QObject {
    Q_OBJECT
private slots:
    void saysTheEntryAtTheCursor_data();
    void saysTheEntryAtTheCursor();
    void whoeverReadsTheGridSaysItAndNobodyElse_data();
    void whoeverReadsTheGridSaysItAndNobodyElse();
    void aWordSearchSaysTheSelectionSoFar_data();
    void aWordSearchSaysTheSelectionSoFar();
};

// The letters are typed before row, col and down are applied, so they run across from (0, 1)
// whatever the row asks for: "ca" fills the first two squares of CAT.
void HearEntryTest::saysTheEntryAtTheCursor_data() {
    QTest::addColumn<QString>("typed"); // typed from 1 across's first square
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("said");
    const int pattern = int(Key::Pattern);
    const int crossing = int(Key::Crossing);
    QTest::addRow("empty entry") << "" << 0 << 2 << false << pattern
                                 << "1 across, clue of CAT, 3 letters: blank, blank, blank";
    QTest::addRow("half-typed entry")
        << "ca" << 0 << 3 << false << pattern << "1 across, clue of CAT, 3 letters: C, A, blank";
    QTest::addRow("down entry") << "" << 1 << 5 << true << pattern
                                << "2 down, clue of DOT, 3 letters: blank, blank, blank";
    // Going down at (0, 1) the entry is CAR, so the crossing is CAT with its two typed letters.
    QTest::addRow("crossing of a typed letter")
        << "ca" << 0 << 1 << true << crossing
        << "Crossing: 1 across, clue of CAT, 3 letters: C, A, blank";
    // Square (2, 5) is the last letter of both ANT and DOT. Going across, DOT is the crossing.
    QTest::addRow("crossing at the end of a word")
        << "" << 2 << 5 << false << crossing
        << "Crossing: 2 down, clue of DOT, 3 letters: blank, blank, blank";
    QTest::addRow("square with no crossing, pattern")
        << "" << 4 << 4 << false << pattern
        << "4 across, clue of ELK, 3 letters: blank, blank, blank";
    // The L of ELK is in no down word. The pattern above still reads the entry; only the crossing
    // has nothing to say.
    QTest::addRow("square with no crossing") << "" << 4 << 4 << false << crossing << kNoCrossing;
    // Going across on a square only a down word holds: that word is the pattern.
    QTest::addRow("only a word the other way")
        << "" << 1 << 1 << false << pattern
        << "1 down, clue of CAR, 3 letters: blank, blank, blank";
    QTest::addRow("only a word the other way, crossing")
        << "" << 1 << 1 << false << crossing << kNoCrossing;
    QTest::addRow("blocked square") << "" << 1 << 2 << false << pattern << kNotInAWord;
    QTest::addRow("blocked square, crossing") << "" << 1 << 2 << false << crossing << kNotInAWord;
}

void HearEntryTest::saysTheEntryAtTheCursor() {
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, down);
    QFETCH(int, key);
    QFETCH(QString, said);
    PlayFixture f;
    f.buildCrossword();
    f.setSelfVoicing(true);
    f.type(typed);
    f.form.grid.setCursor(row, col);
    f.setGoingDown(down);
    f.speech->spoken.clear();
    if (Key(key) == Key::Pattern)
        hearPattern(f.grid.context());
    else
        hearCrossing(f.grid.context());
    QCOMPARE(f.speech->spoken, QStringList{said});
    QVERIFY(f.dialogs.messages.isEmpty());
}

void HearEntryTest::whoeverReadsTheGridSaysItAndNobodyElse_data() {
    QTest::addColumn<bool>("selfVoicing");
    QTest::addColumn<bool>("readerReadsGrid");
    QTest::addColumn<bool>("readerListening");
    QTest::addColumn<bool>("engineWorks");
    QTest::addColumn<QString>("heardFrom");
    QTest::addRow("self-voicing") << true << false << true << true << "speech";
    QTest::addRow("screen reader, self-voicing off") << false << true << true << true << "reader";
    QTest::addRow("screen reader and self-voicing: the reader alone")
        << true << true << true << true << "reader";
    QTest::addRow("screen reader, its voice gone") << false << true << true << false << "reader";
    QTest::addRow("screen reader chosen, none listening")
        << false << true << false << true << "speech";
    QTest::addRow("self-voicing whose engine is gone: a message box")
        << true << false << true << false << "box";
    QTest::addRow("no screen reader and no voice: a message box")
        << false << true << false << false << "box";
    QTest::addRow("neither: a message box") << false << false << true << true << "box";
}

void HearEntryTest::whoeverReadsTheGridSaysItAndNobodyElse() {
    QFETCH(bool, selfVoicing);
    QFETCH(bool, readerReadsGrid);
    QFETCH(bool, readerListening);
    QFETCH(bool, engineWorks);
    QFETCH(QString, heardFrom);
    PlayFixture f;
    f.buildCrossword();
    f.setSelfVoicing(selfVoicing);
    f.audio.screenReaderReadsGrid = readerReadsGrid;
    f.reader->isListening = readerListening;
    f.speech->unavailable = !engineWorks;
    f.form.grid.setCursor(2, 4);
    const QString said = "3 across, clue of ANT, 3 letters: blank, blank, blank";
    hearPattern(f.grid.context());
    QCOMPARE(f.reader->told, heardFrom == "reader" ? QStringList{said} : QStringList{});
    QCOMPARE(f.speech->spoken, heardFrom == "speech" ? QStringList{said} : QStringList{});
    QCOMPARE(f.dialogs.messageTexts(), heardFrom == "box" ? QStringList{said} : QStringList{});
    // Self-voicing is left as the student set it.
    QCOMPARE(f.speech->selfVoicing, selfVoicing);
    QCOMPARE(f.audio.selfVoicing, selfVoicing);
}

void HearEntryTest::aWordSearchSaysTheSelectionSoFar_data() {
    QTest::addColumn<QPoint>("from"); // (column, row)
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("said");
    QTest::addRow("one square: nothing selected")
        << QPoint(1, 1) << QPoint(1, 1) << kNothingSelected;
    QTest::addRow("along a row") << QPoint(0, 0) << QPoint(2, 0) << "Selected: C, A, T";
    QTest::addRow("down a column") << QPoint(1, 0) << QPoint(1, 2) << "Selected: A, D, E";
}

// Both keys say the same: a word search has no crossing.
void HearEntryTest::aWordSearchSaysTheSelectionSoFar() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, said);
    PlayFixture f;
    f.buildWordSearch();
    f.setSelfVoicing(true);
    f.form.grid.setCursor(from.y(), from.x());
    f.form.grid.setSelectionCorner(to.y(), to.x());
    hearPattern(f.grid.context());
    hearCrossing(f.grid.context());
    QCOMPARE(f.speech->spoken, (QStringList{said, said}));
}

// The caller owns the returned object, which has no parent.
QObject* makeHearEntryTest() {
    return new HearEntryTest;
}

} // namespace quillory::testing

#include "tst_hearentry.moc"
