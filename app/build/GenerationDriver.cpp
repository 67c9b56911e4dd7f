#include "build/GenerationDriver.h"

#include "build/CellSize.h"
#include "platform/RuntimeError.h"
#include "platform/TextCodec.h"

#include <tessary/gridgen.h>

#include <chrono>

namespace quillory {
namespace {

double draw(std::mt19937& random) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random);
}

} // namespace

GenerationDriver::GenerationDriver(PuzzleDocument& doc, ProgramState& state, MainFormModel& form,
                                   ModalDialogs& dialogs, BuildServices& services)
    : doc_(doc), state_(state), form_(form), dialogs_(dialogs), services_(services),
      random_(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

void GenerationDriver::fillGrid(bool& reshuffle) {
    try {
        doc_.shuffledWords.clear();
        for (int i = 0; i <= doc_.wordCount; ++i)
            doc_.shuffledWords.append(i < doc_.wordCount ? doc_.words[i] : QString());
        lastTryCount_ = 0;
        if (doc_.wordCount == 0) {
            // An empty list lays out nothing; the empty grid stays hidden rather than
            // showing as a board of blank cells.
            clearGrid();
            return;
        }
        doc_.gridRows = kRequestedSize;
        doc_.gridCols = kRequestedSize;
        while (true) {
            ++lastTryCount_;
            if (reshuffle) {
                shuffleWords();
                reshuffle = false;
            }
            layOut();
            if (doc_.generatedWordCount == doc_.wordCount)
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
        doc_.gridRows = static_cast<qint16>(doc_.gridCells.size());
        doc_.gridCols =
            static_cast<qint16>(doc_.gridCells.isEmpty() ? 0 : doc_.gridCells[0].size());
        reportError(dialogs_, error, QStringLiteral("fillGrid"), ErrorOwner::MainForm);
    }
}

void GenerationDriver::clearGrid() {
    doc_.gridText.clear();
    doc_.gridRows = 0;
    doc_.gridCols = 0;
    doc_.gridCells.clear();
    doc_.generatedWordCount = 0;
    form_.grid.setRows(0);
    form_.grid.setCols(0);
    form_.MSFlexGridQLW.hide();
}

void GenerationDriver::shuffleWords() {
    const int count = doc_.wordCount;
    for (int i = 0; i < count; ++i) {
        const int j = std::min(static_cast<int>(draw(random_) * count), count - 1);
        doc_.shuffledWords.swapItemsAt(i, j);
    }
}

void GenerationDriver::layOut() {
    QString wordString;
    for (int i = 0; i < doc_.wordCount; ++i)
        wordString += u' ' + doc_.shuffledWords[i];
    if (!doc_.gridGenerator)
        doc_.gridGenerator = std::make_shared<tessary::GridGen>();
    tessary::GridGen& generator = *doc_.gridGenerator;
    std::string grid;
    const QByteArray bytes = toCodePage(wordString);
    const tessary::Status status = generator.Grid(
        doc_.gridRows, doc_.gridCols, std::string_view(bytes.data(), bytes.size()), grid);
    if (status != tessary::Status::Ok) {
        throw RuntimeError::of(kErrInvalidArgument,
                               QString::fromLatin1(tessary::StatusMessage(status)));
    }
    doc_.gridText = fromCodePage(QByteArray::fromStdString(grid));
    doc_.gridRows = static_cast<qint16>(generator.Rows());
    doc_.gridCols = static_cast<qint16>(generator.Cols());
    doc_.generatedWordCount = generator.WordCount();
    doc_.gridCells = QVector<QVector<QString>>(doc_.gridRows, QVector<QString>(doc_.gridCols));
}

void GenerationDriver::fillControl() {
    GridModel& grid = form_.grid;
    grid.beginBulkUpdate();
    if (doc_.normalForeColor && doc_.normalBackColor) {
        grid.setForeColor(QColor::fromRgb(*doc_.normalForeColor));
        grid.setBackColor(QColor::fromRgb(*doc_.normalBackColor));
    }
    grid.setRows(doc_.gridRows);
    grid.setCols(doc_.gridCols);
    if (const auto size = cellSizeForScreenWidth(state_.screenWidthPx)) {
        grid.setAllRowHeights(size->twips);
        grid.setAllColWidths(size->twips);
        doc_.cellFontSize = static_cast<qint16>(size->fontSize);
    } else {
        // The grid may have been resized: every row and column takes the size it had.
        grid.setAllRowHeights(grid.defaultRowHeight());
        grid.setAllColWidths(grid.defaultColWidth());
    }
    GridModel::Cell cell;
    cell.alignment = Qt::AlignCenter;
    cell.bold = true;
    cell.fontSize = doc_.cellFontSize;
    for (int r = 0; r < doc_.gridRows; ++r) {
        for (int c = 0; c < doc_.gridCols; ++c) {
            cell.text = doc_.gridText.mid(r * grid.cols() + c, 1);
            grid.setCell(r, c, cell);
            doc_.gridCells[r][c] = cell.text;
        }
    }
    grid.endBulkUpdate();
    // Filling walks the cursor over every cell, so it ends on the last one.
    grid.setCursor(doc_.gridRows - 1, doc_.gridCols - 1);
    form_.MSFlexGridQLW.show();
}

} // namespace quillory
