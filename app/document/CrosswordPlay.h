#pragma once

#include "core/PlaySession.h"

#include <QObject>

#include <memory>

namespace quillory {

// The crossword being played and the student's play on it, owned by the document: made
// when a crossword is built, dropped when another puzzle is built or the list is edited.
// Whoever shows or hears the play listens to the session it announces.
class CrosswordPlay : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // A document replaced by another starts with no crossword played; whoever listens to
    // this one goes on listening.
    CrosswordPlay& operator=(CrosswordPlay&&) noexcept {
        stop();
        return *this;
    }

    // Null while no crossword is being played.
    PlaySession* session() const { return session_.get(); }

    // Starts play on the crossword as the screen shows it.
    void start(Crossword crossword);
    void stop();

signals:
    void started(quillory::PlaySession& session);
    void stopped();

private:
    std::unique_ptr<PlaySession> session_;
};

// The laid-out crossword as a trimmed grid shows it: `top` rows removed above it, the rows
// and columns past `rows` and `cols` cut off, and the columns before `firstCol` blocked
// (they are hidden). Entries keep only the squares that remain.
Crossword trimmedCrossword(const Crossword& laidOut, int top, int rows, int cols, int firstCol);

} // namespace quillory
