#include "crosswordfiles/StandardCrosswordDocument.h"

namespace quillory {
namespace {

// The cell matrix of the grid: a square's answer letter, a blank for an open square the
// file gives no letter for, "*" for a blocked square.
QVector<QVector<QString>> cellMatrix(const Crossword& crossword) {
    QVector<QVector<QString>> cells(crossword.rows());
    for (int r = 0; r < crossword.rows(); ++r) {
        for (int c = 0; c < crossword.cols(); ++c) {
            const PuzzleCell& cell = crossword.cell({r, c});
            if (cell.isBlocked())
                cells[r].append(QStringLiteral("*"));
            else
                cells[r].append(cell.answer.isLetter() ? QString(cell.answer)
                                                       : QStringLiteral(" "));
        }
    }
    return cells;
}

} // namespace

void putInDocument(PuzzleDocument& doc, const StandardCrossword& file, const QString& path) {
    // The layout library is the program's, not the list's: it stays for the next list.
    const auto generator = doc.puzzle.gridGenerator;
    doc.list = {};
    doc.puzzle = {};
    doc.puzzle.gridGenerator = generator;
    doc.play = {};
    doc.puzzle.crossword = file.crossword;
    doc.puzzle.gridRows = static_cast<qint16>(file.crossword.rows());
    doc.puzzle.gridCols = static_cast<qint16>(file.crossword.cols());
    doc.puzzle.gridCells = cellMatrix(file.crossword);

    doc.puzzleFilePath = path;
    doc.listPassword.clear();
    doc.puzzleKind = kCrosswordKind;
    doc.editing = false;
    doc.setModified(false);
    doc.newListStarted = false;
    doc.importedUnsaved = false;
    doc.needsRegenerate = false;
    doc.regenerated = false;
    doc.building = false;

    PuzzleDocument::CrosswordSource& source = doc.crosswordSource;
    source.standardFile = true;
    source.checkable = file.checkable;
    source.title = file.title;
    source.author = file.author;
    source.copyright = file.copyright;
    source.notes = file.notes;
}

} // namespace quillory
