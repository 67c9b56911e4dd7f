#pragma once

#include "audio/Announcer.h"
#include "core/CrosswordNumbering.h"
#include "core/Direction.h"
#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "model/MainFormModel.h"
#include "platform/ModalDialogs.h"
#include "puzzle/BuildServices.h"
#include "puzzle/CrosswordColours.h"
#include "puzzle/GenerationDriver.h"

#include <random>

namespace quillory {

// The three puzzle views: the crossword, the word search with clues and the word search.
// Each switches the main form into its view, lays the grid out for it and fills the two
// lists under the grid. A view on screen is built again when the driver lays the puzzle
// out anew.
class PuzzleViews : public BuildServices {
public:
    PuzzleViews(PuzzleDocument& doc, ShownPuzzle& shown, MainFormModel& form, ModalDialogs& dialogs,
                GenerationDriver& driver, Announcer& audio);

    // Starts the filler letters afresh from a seed, so that a word search repeats.
    void seed(std::mt19937::result_type value) { random_.seed(value); }
    void announceProgress() override;
    void showCrossword() override;
    void showWordSearchWithClues() override;
    void showWordSearch() override;

    void layOutCrossword();
    void fillWordSearchGrid();
    void fillBlockedCells();

private:
    void enterCrossword();
    void fillCrosswordControl();
    void writeNumbering(const CrosswordNumbering& numbering);
    void addClueRow(ListControl& list, const ClueEntry& entry, Direction direction);
    void restoreNormalColours();
    void fillWordSearchControl();
    void buildWordSearch();
    void showTitle(const QString& viewName, const QString& spokenName);
    void selectHeadings();

    PuzzleDocument& doc_;
    ShownPuzzle& shown_;
    MainFormModel& form_;
    ModalDialogs& dialogs_;
    GenerationDriver& driver_;
    Announcer& audio_;
    std::mt19937 random_;
};

} // namespace quillory
