#pragma once

#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "model/GridModel.h"

#include <QObject>
#include <QString>

namespace quillory {

// The clue of the crossword entry under the cursor, in the direction the student is
// going, with the letters typed so far: "3 Across: Big striped cat  T _ G _ R". Kept up
// to date as the cursor moves and letters are typed, so that a student who reads the
// screen need not look away from the grid to the lists. Empty outside a crossword.
class CurrentClue : public QObject {
    Q_OBJECT
public:
    CurrentClue(const PuzzleDocument& doc, const ShownPuzzle& shown, const GridModel& grid,
                QObject* parent = nullptr);

    QString text() const { return text_; }
    // Reads the play session again; the view's change of puzzle calls it as well.
    void refresh();

signals:
    void changed(const QString& text);

private:
    void follow(PlaySession& session);
    void show(const QString& text);
    QString textAtCursor() const;

    const PuzzleDocument& doc_;
    const ShownPuzzle& shown_;
    const GridModel& grid_;
    QString text_;
};

} // namespace quillory
