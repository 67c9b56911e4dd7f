#pragma once

#include "core/Layout.h"
#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "model/MainFormModel.h"
#include "platform/ModalDialogs.h"

#include <QObject>

#include <random>

namespace quillory {

// Turns the word list into a filled grid: lays the words out (layOutWords: the best of
// kLayoutTries shuffles for the grid's room on screen) with its generator seeded once,
// copies the grid into the grid model and the cell matrix, finds the words really placed
// and trims the grid.
//
// It tells what it changed through its signals and calls nothing above it: the window
// lays itself out again, and the views rebuild the view on screen.
class GenerationDriver : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxTries = kLayoutTries;

    GenerationDriver(PuzzleDocument& doc, ShownPuzzle& shown, MainFormModel& form,
                     ModalDialogs& dialogs);

    // Clears `reshuffle` once it has shuffled and sets it again after a layout that left
    // words out.
    void fillGrid(bool& reshuffle);
    void buildPlacedWordList();
    void trimGrid();
    // Lays the shuffled words out once more, without a new shuffle, and makes the cell
    // matrix hold the new grid: the kept try's order gives the kept grid again.
    void layOutAgain();
    void regenerate();

    // Starts the shuffles afresh from a seed, so that the same list lays out the same way.
    void seed(std::mt19937::result_type value) { random_.seed(value); }

    // The room, in pixels, the grid will be shown in, for choosing among the tries; 900 x
    // 650 until told.
    void setGridArea(QSize area) { gridArea_ = area; }

    // Layouts (layoutKey) a new layout should not repeat, such as the copies of a class set
    // made before it; Regenerate Puzzle also avoids the one on screen.
    void avoidLayouts(const QSet<QString>& keys) { avoid_ = keys; }

    // How many layouts the last fillGrid asked for.
    int lastTryCount() const { return lastTryCount_; }

signals:
    // The grid was cut down to its letters: its size changed.
    void gridTrimmed();
    // The puzzle was laid out anew while the teacher edits the list; its counts changed.
    void regeneratedWhileEditing();
    // The view on screen, of this puzzle kind, shows a layout that is gone.
    void viewOutdated(qint16 puzzleKind);

private:
    void clearGrid();
    void fillControl();

    PuzzleDocument& doc_;
    ShownPuzzle& shown_;
    MainFormModel& form_;
    ModalDialogs& dialogs_;
    // Seeded once: reseeding from the clock before every draw repeats values within one
    // tick of the clock and spoils the shuffle.
    std::mt19937 random_;
    int lastTryCount_ = 0;
    QSize gridArea_{kDefaultGridAreaWidth, kDefaultGridAreaHeight};
    QSet<QString> avoid_;
};

} // namespace quillory
