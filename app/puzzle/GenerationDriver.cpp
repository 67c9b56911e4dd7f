#include "puzzle/GenerationDriver.h"

#include "platform/RandomSeed.h"
#include "platform/RuntimeError.h"
#include "platform/TextCodec.h"
#include "puzzle/GridText.h"

#include <tessary/gridgen.h>

namespace quillory {
namespace {

double draw(std::mt19937& random) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random);
}

} // namespace

GenerationDriver::GenerationDriver(PuzzleDocument& doc, ProgramState& state, MainFormModel& form,
                                   ModalDialogs& dialogs)
    : doc_(doc), state_(state), form_(form), dialogs_(dialogs), random_(randomSeed("layouts")) {}

void GenerationDriver::fillGrid(bool& reshuffle) {
    try {
        doc_.play.jumps = {};
        doc_.puzzle.shuffledWords.clear();
        for (int i = 0; i <= doc_.list.wordCount; ++i)
            doc_.puzzle.shuffledWords.append(i < doc_.list.wordCount ? doc_.list.words[i]
                                                                     : QString());
        lastTryCount_ = 0;
        if (doc_.list.wordCount == 0) {
            // An empty list lays out nothing; the empty grid stays hidden rather than
            // showing as a board of blank cells.
            clearGrid();
            return;
        }
        doc_.puzzle.gridRows = kRequestedSize;
        doc_.puzzle.gridCols = kRequestedSize;
        while (true) {
            ++lastTryCount_;
            if (reshuffle) {
                shuffleWords();
                reshuffle = false;
            }
            layOut();
            if (doc_.puzzle.generatedWordCount == doc_.list.wordCount)
                break;
            reshuffle = true;
            // A retry asks for the size the last try ended with.
            if (lastTryCount_ == kMaxTries)
                break;
        }
        fillControl();
        if (doc_.editing || doc_.listModified)
            trimGrid();
    } catch (const std::exception& error) {
        // The matrix keeps the size of the grid it holds, so nothing reads past it.
        doc_.puzzle.gridRows = static_cast<qint16>(doc_.puzzle.gridCells.size());
        doc_.puzzle.gridCols = static_cast<qint16>(
            doc_.puzzle.gridCells.isEmpty() ? 0 : doc_.puzzle.gridCells[0].size());
        reportError(dialogs_, error, QStringLiteral("fillGrid"), ErrorOwner::MainForm);
    }
}

void GenerationDriver::clearGrid() {
    doc_.puzzle.gridText.clear();
    doc_.puzzle.gridRows = 0;
    doc_.puzzle.gridCols = 0;
    doc_.puzzle.gridCells.clear();
    doc_.puzzle.generatedWordCount = 0;
    form_.grid.setRows(0);
    form_.grid.setCols(0);
    form_.gridControl.hide();
}

void GenerationDriver::shuffleWords() {
    const int count = doc_.list.wordCount;
    for (int i = 0; i < count; ++i) {
        const int j = std::min(static_cast<int>(draw(random_) * count), count - 1);
        doc_.puzzle.shuffledWords.swapItemsAt(i, j);
    }
}

void GenerationDriver::layOut() {
    QString wordString;
    for (int i = 0; i < doc_.list.wordCount; ++i)
        wordString += u' ' + doc_.puzzle.shuffledWords[i];
    if (!doc_.puzzle.gridGenerator)
        doc_.puzzle.gridGenerator = std::make_shared<tessary::GridGen>();
    tessary::GridGen& generator = *doc_.puzzle.gridGenerator;
    std::string grid;
    const QByteArray bytes = toCodePage(wordString);
    const tessary::Status status =
        generator.Grid(doc_.puzzle.gridRows, doc_.puzzle.gridCols,
                       std::string_view(bytes.data(), bytes.size()), grid);
    if (status != tessary::Status::Ok) {
        throw RuntimeError::of(kErrInvalidArgument,
                               QString::fromLatin1(tessary::StatusMessage(status)));
    }
    doc_.puzzle.gridText = fromCodePage(QByteArray::fromStdString(grid));
    doc_.puzzle.gridRows = static_cast<qint16>(generator.Rows());
    doc_.puzzle.gridCols = static_cast<qint16>(generator.Cols());
    doc_.puzzle.generatedWordCount = generator.WordCount();
    doc_.puzzle.gridCells =
        QVector<QVector<QString>>(doc_.puzzle.gridRows, QVector<QString>(doc_.puzzle.gridCols));
}

void GenerationDriver::layOutAgain() {
    layOut();
    for (int r = 0; r < doc_.puzzle.gridRows; ++r) {
        for (int c = 0; c < doc_.puzzle.gridCols; ++c)
            doc_.puzzle.gridCells[r][c] = doc_.puzzle.gridText.mid(r * doc_.puzzle.gridCols + c, 1);
    }
}

void GenerationDriver::fillControl() {
    GridModel& grid = form_.grid;
    grid.beginBulkUpdate();
    if (doc_.puzzle.normalForeColor && doc_.puzzle.normalBackColor) {
        grid.setForeColor(QColor::fromRgb(*doc_.puzzle.normalForeColor));
        grid.setBackColor(QColor::fromRgb(*doc_.puzzle.normalBackColor));
    }
    showGridText(grid, doc_.puzzle, state_.screenWidthPx);
    for (int r = 0; r < doc_.puzzle.gridRows; ++r) {
        for (int c = 0; c < doc_.puzzle.gridCols; ++c)
            doc_.puzzle.gridCells[r][c] = grid.text(r, c);
    }
    grid.endBulkUpdate();
    // Filling walks the cursor over every cell, so it ends on the last one.
    grid.setCursor(doc_.puzzle.gridRows - 1, doc_.puzzle.gridCols - 1);
    form_.gridControl.show();
}

} // namespace quillory
