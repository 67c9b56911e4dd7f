#include "shell/KeptPlaces.h"

#include "play/SayOrShow.h"

#include <QFileInfo>

namespace quillory {

KeptPlaces::KeptPlaces(PuzzleDocument& doc, ModalDialogs& dialogs, Announcer& audio,
                       PlaceStore store)
    : doc_(doc), dialogs_(dialogs), audio_(audio), store_(std::move(store)) {
    connect(&doc_.crosswordPlay, &CrosswordPlay::started, this, &KeptPlaces::sessionStarted);
    connect(&doc_.crosswordPlay, &CrosswordPlay::stopped, this, &KeptPlaces::closePuzzle);
}

KeptPlaces::~KeptPlaces() {
    closePuzzle();
}

void KeptPlaces::puzzleFileRead(const QString& path, const QByteArray& bytes) {
    puzzle_ = placeIdentity(QFileInfo(path).absoluteFilePath(), bytes);
}

void KeptPlaces::forgetPuzzle() {
    puzzle_.reset();
}

std::optional<KeptGrid> KeptPlaces::gridToGoOn() {
    offer();
    return goOn_ ? goOn_->grid : std::nullopt;
}

// Asked once for each crossword started: a place with no letter and no found entry is not
// worth a question.
void KeptPlaces::offer() {
    if (offered_)
        return;
    offered_ = true;
    goOn_.reset();
    startAfresh_ = false;
    if (!puzzle_)
        return;
    PlaceLookup lookup = store_.find(*puzzle_);
    if (lookup.outcome != PlaceLookup::Outcome::Offered || !lookup.place->holdsProgress())
        return;
    const MessageAnswer answer =
        dialogs_.messageBox(kGoOnQuestion, MessageButtons::YesNo, MessageIcon::Question);
    if (answer == MessageAnswer::No)
        startAfresh_ = true;
    else
        goOn_ = std::move(lookup.place);
}

void KeptPlaces::sessionStarted(PlaySession& session) {
    closePuzzle();
    offer();
    offered_ = false;
    if (!puzzle_)
        return;
    // A list's grid is kept as it is played; a crossword file gives its own grid again.
    std::optional<KeptGrid> grid;
    if (!doc_.crosswordSource.standardFile)
        grid = keptGridOf(session.crossword());
    keeper_ = std::make_unique<PlaceKeeper>(session, *puzzle_, std::move(grid), store_);
    connect(keeper_.get(), &PlaceKeeper::writeFailed, this,
            [this](const QString& message) { sayOrShow(audio_, dialogs_, message); });
    if (goOn_)
        putBack(session);
    else if (startAfresh_)
        keeper_->forgetPlace();
    goOn_.reset();
    startAfresh_ = false;
}

void KeptPlaces::putBack(PlaySession& session) {
    if (const std::optional<QString> misfit = session.restore(goOn_->play)) {
        dialogs_.messageBox(QStringLiteral("Your place could not be put back, so the puzzle "
                                           "starts again: ") +
                                *misfit,
                            MessageButtons::Ok, MessageIcon::Exclamation);
        keeper_->forgetPlace();
        return;
    }
    audio_.announce(Cue::spoken(QStringLiteral("Going on where you stopped")));
}

void KeptPlaces::startAgain() {
    PlaySession* session = doc_.crosswordPlay.session();
    if (!session) {
        dialogs_.messageBox(QStringLiteral("Start Again clears the crossword being played, "
                                           "and no crossword is being played."),
                            MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    SessionSnapshot fresh;
    fresh.shape = shapeOf(session->crossword());
    fresh.cursor = session->cursor();
    fresh.direction = session->direction();
    session->restore(fresh);
    if (keeper_)
        keeper_->forgetPlace();
    sayOrShow(audio_, dialogs_,
              QStringLiteral("Started again: every letter and found word is cleared"));
}

void KeptPlaces::closePuzzle() {
    if (!keeper_)
        return;
    keeper_->puzzleClosing();
    keeper_.reset();
}

} // namespace quillory
