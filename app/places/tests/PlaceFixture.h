#pragma once

// Crosswords and puzzles shared by the tests of kept places and the typist they kill.
#include "core/PlaySession.h"
#include "places/Place.h"

namespace quillory::testing {

inline Crossword crosswordOf(const QStringList& picture, const QStringList& words) {
    QVector<QVector<QString>> cells;
    for (const QString& row : picture) {
        QVector<QString> line;
        for (QChar ch : row)
            line.append(QString(ch));
        cells.append(line);
    }
    QStringList clues;
    for (const QString& word : words)
        clues << "clue of " + word;
    return Crossword::fromLayout(cells, numberCrossword(cells, words, clues));
}

//      0 1 2 3 4
//   0  C A T * D      1 Across CAT, 2 Down DOT, 3 Across CAT again
//   1  * * * * O
//   2  * * C A T
inline Crossword twiceCat() {
    return crosswordOf({"CAT*D", "****O", "**CAT"}, {"CAT", "DOT"});
}

// One long row, for typing many keys along it.
inline const QString kLongRow = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
inline Crossword longRow() {
    return crosswordOf({kLongRow}, {kLongRow});
}

inline PlaceIdentity typistPuzzle() {
    return placeIdentity(QStringLiteral("/typist/long row.qyl"), "the typist's list");
}

inline void typeAt(PlaySession& play, CellPos start, Direction direction, const QString& letters) {
    play.moveTo(start);
    play.setDirection(direction);
    for (QChar letter : letters)
        play.type(letter);
}

// The grid as the student would read it: typed letters, "-" for an empty open square,
// "#" for a blocked one; a found square in lower case.
inline QStringList seen(const PlaySession& play) {
    QStringList rows;
    const Crossword& crossword = play.crossword();
    for (int r = 0; r < crossword.rows(); ++r) {
        QString row;
        for (int c = 0; c < crossword.cols(); ++c) {
            const PuzzleCell& cell = crossword.cell({r, c});
            const QChar shown = cell.isBlocked()        ? QChar(u'#')
                                : cell.hasTypedLetter() ? cell.typed
                                                        : QChar(u'-');
            row += cell.found ? shown.toLower() : shown;
        }
        rows << row;
    }
    return rows;
}

} // namespace quillory::testing
