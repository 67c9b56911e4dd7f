#include "puzzle/CellSize.h"
#include "puzzle/CrosswordLists.h"
#include "puzzle/PuzzleBuild.h"
#include "shell/puzzleviews/PuzzleViews.h"

#include "editor/ModeStates.h"
#include "editor/WordListEditor.h"
#include "places/Place.h"
#include "platform/RandomSeed.h"
#include "platform/RuntimeError.h"
#include "play/Progress.h"
#include "play/SquaresOnGrid.h"

namespace quillory {
namespace {

inline const QString kApplicationTitle = QStringLiteral("Quillory");

} // namespace

PuzzleViews::PuzzleViews(PuzzleDocument& doc, ShownPuzzle& shown, MainFormModel& form,
                         ModalDialogs& dialogs, GenerationDriver& driver, Announcer& audio)
    : doc_(doc), shown_(shown), form_(form), dialogs_(dialogs), driver_(driver), audio_(audio),
      random_(randomSeed("puzzle views")) {
    QObject::connect(&driver_, &GenerationDriver::regeneratedWhileEditing, &driver_,
                     [this] { announceProgress(); });
    QObject::connect(&driver_, &GenerationDriver::viewOutdated, &driver_,
                     [this](qint16 kind) { rebuildView(*this, kind); });
}

// A crossword file names itself; our lists are named by their file.
QString PuzzleViews::puzzleTitle() const {
    const QString& title = doc_.crosswordSource.title;
    return doc_.crosswordSource.standardFile && !title.isEmpty() ? title : doc_.shownCategory();
}

void PuzzleViews::showTitle(const QString& viewName, const QString& spokenName) {
    form_.setWindowTitle(puzzleTitle() + QStringLiteral(" - ") + viewName + QStringLiteral(" - ") +
                         kApplicationTitle);
    form_.lblTitle.setBold(true);
    form_.lblTitle.setText(puzzleTitle().toUpper());
    audio_.announce(Cue::spoken(spokenName));
    // The category is on screen in the title; it is spoken only while self-voicing, so that
    // choosing a view does not stop at a message box.
    audio_.announce(Cue::spoken(doc_.crosswordSource.standardFile
                                    ? QStringLiteral("This crossword is ") + puzzleTitle()
                                    : categoryAnnouncement(doc_)));
}

void PuzzleViews::announceProgress() {
    PlayContext ctx{doc_, shown_, form_, dialogs_, audio_};
    quillory::announceProgress(ctx);
}

void PuzzleViews::selectHeadings() {
    form_.acrossList.setCurrentIndex(0);
    form_.downList.setCurrentIndex(0);
}

void PuzzleViews::showCrossword() {
    try {
        enterCrossword();
        showTitle(QStringLiteral("Crossword"), QStringLiteral("crossword"));
        applyCrosswordViewState(form_);
        form_.gridControl.hide();
        doc_.building = true;
        if (doc_.crosswordSource.standardFile)
            showFileCrossword();
        else
            layOutCrossword();
        doc_.building = false;
        form_.lblTitle.show();
        selectHeadings();
        announceProgress();
        doc_.regenerated = true;
    } catch (const std::exception& error) {
        doc_.building = false;
        reportError(dialogs_, error, QStringLiteral("CrosswordGen"), ErrorOwner::MainForm);
    }
}

void PuzzleViews::enterCrossword() {
    doc_.play.puzzleComplete = false;
    doc_.editing = false;
    shown_.view = PuzzleView::Crossword;
    doc_.puzzleKind = kCrosswordKind;
    doc_.play.foundCount = 0;
}

// The words are laid out once more from the size the last fill ended with. That layout
// can differ from the one the placed words were read from, so they are read again: the
// numbering, the goal and every count then describe the grid on screen.
void PuzzleViews::layOutCrossword() {
    try {
        clearCrosswordLists();
        if (keptGridToGoOn) {
            if (const std::optional<KeptGrid> kept = keptGridToGoOn()) {
                showKeptCrossword(*kept);
                return;
            }
        }
        const CrosswordNumbering numbering = layOutCrosswordAgain(doc_);
        fillCrosswordControl();
        writeNumbering(numbering);
        driver_.trimGrid();
        startCrosswordPlay(doc_, form_.grid, shown_.firstGridCol);
        form_.gridControl.show();
        keepCrosswordLists(doc_.puzzle, numbering);
    } catch (const std::exception& error) {
        reportError(dialogs_, error, QStringLiteral("CWFillGrid"), ErrorOwner::MainForm);
    }
}

// A crossword file is played on its own grid, numbering and clues: nothing is laid out or
// renumbered, so the squares are where the file puts them.
void PuzzleViews::showFileCrossword() {
    const Crossword file = doc_.puzzle.crossword;
    clearCrosswordLists();
    showGivenCrossword(file, keptGridOf(file).numbering);
}

// The grid a kept place was played on comes back as it was, not laid out again: the
// letters then land in the squares they were typed into.
void PuzzleViews::showKeptCrossword(const KeptGrid& kept) {
    doc_.puzzle.gridCells = cellMatrixOf(kept);
    doc_.puzzle.gridRows = static_cast<qint16>(kept.rows.size());
    doc_.puzzle.gridCols = static_cast<qint16>(kept.rows.value(0).size());
    showGivenCrossword(crosswordOf(kept), kept.numbering);
}

void PuzzleViews::showGivenCrossword(const Crossword& crossword,
                                     const CrosswordNumbering& numbering) {
    doc_.puzzle.crossword = crossword;
    doc_.puzzle.gridRows = static_cast<qint16>(crossword.rows());
    doc_.puzzle.gridCols = static_cast<qint16>(crossword.cols());
    keepGivenWords(crossword, numbering);
    fillCrosswordControl();
    writeNumbering(numbering);
    driver_.trimGrid();
    startCrosswordPlay(doc_, form_.grid, shown_.firstGridCol);
    form_.gridControl.show();
    storeCrosswordLists(doc_.puzzle, numbering);
}

// The goal is every different answer of the grid, as for a crossword laid out from a list.
void PuzzleViews::keepGivenWords(const Crossword& crossword, const CrosswordNumbering& numbering) {
    doc_.puzzle.placedWords.clear();
    doc_.puzzle.placedClues.clear();
    for (const Entry& entry : crossword.entries()) {
        if (entry.answer.isEmpty() || doc_.puzzle.placedWords.contains(entry.answer))
            continue;
        doc_.puzzle.placedWords.append(entry.answer);
        doc_.puzzle.placedClues.append(entry.clue);
    }
    keepNumberedWords(doc_.puzzle, numbering);
    doc_.puzzle.generatedWordCount = doc_.puzzle.placedCount;
}

void PuzzleViews::clearCrosswordLists() {
    storeCrosswordLists(doc_.puzzle, {});
    doc_.crosswordPlay.stop();
    doc_.puzzle.crossword = {};
    form_.acrossList.clear();
    form_.downList.clear();
}

void PuzzleViews::fillCrosswordControl() {
    GridModel& grid = form_.grid;
    grid.beginBulkUpdate();
    grid.clear();
    grid.setRows(doc_.puzzle.gridRows);
    grid.setCols(doc_.puzzle.gridCols);
    doc_.puzzle.cellFontSize =
        static_cast<qint16>(cellSizeForScreenWidth(shown_.screenWidthPx).fontSize);
    restoreNormalColours();
    grid.setAllRowHeights(kCrosswordCellTwips);
    grid.setAllColWidths(kCrosswordCellTwips);
    // The squares as the student meets them: blocked, numbered or blank for a letter.
    showSquares(grid, doc_.puzzle.crossword);
    grid.endBulkUpdate();
    grid.setCursor(0, 0);
}

// Both saved colours come back, or neither: a grid whose text took the colour of its
// background would show nothing.
void PuzzleViews::restoreNormalColours() {
    if (!doc_.puzzle.normalForeColor || !doc_.puzzle.normalBackColor)
        return;
    form_.grid.setForeColor(QColor::fromRgb(*doc_.puzzle.normalForeColor));
    form_.grid.setBackColor(QColor::fromRgb(*doc_.puzzle.normalBackColor));
}

void PuzzleViews::writeNumbering(const CrosswordNumbering& numbering) {
    form_.downList.addItem(QStringLiteral("DOWN"));
    form_.acrossList.addItem(QStringLiteral("ACROSS"));
    for (const ClueEntry& entry : numbering.across)
        addClueRow(form_.acrossList, entry, Direction::Across);
    for (const ClueEntry& entry : numbering.down)
        addClueRow(form_.downList, entry, Direction::Down);
}

void PuzzleViews::addClueRow(ListControl& list, const ClueEntry& entry, Direction direction) {
    list.addItem(clueRowText(entry, direction));
    list.items().item(list.count() - 1)->setData(entry.number, Qt::UserRole);
}

} // namespace quillory
