#include "places/PlaceKeeper.h"

#include <QDir>

namespace quillory {

PlaceKeeper::PlaceKeeper(PlaySession& session, PlaceIdentity puzzle, std::optional<KeptGrid> grid,
                         PlaceStore store, QObject* parent, int writeDelayMs)
    : QObject(parent), session_(&session), puzzle_(std::move(puzzle)), grid_(std::move(grid)),
      writer_(std::move(store)), lastWritten_(session.snapshot()) {
    delay_.setSingleShot(true);
    delay_.setInterval(writeDelayMs);
    connect(&delay_, &QTimer::timeout, this, &PlaceKeeper::writeNow);
    connect(&writer_, &PlaceWriter::written, this, &PlaceKeeper::onWritten);
    connect(&session, &PlaySession::letterTyped, this, &PlaceKeeper::changed);
    connect(&session, &PlaySession::letterErased, this, &PlaceKeeper::changed);
    connect(&session, &PlaySession::wordFound, this, &PlaceKeeper::changed);
    connect(&session, &PlaySession::cursorMoved, this, &PlaceKeeper::changed);
    connect(&session, &PlaySession::restored, this, &PlaceKeeper::changed);
}

PlaceKeeper::~PlaceKeeper() {
    writeNow();
}

// The timer is not started again by later changes: under steady typing a write still goes
// out every kWriteDelayMs.
void PlaceKeeper::changed() {
    if (!delay_.isActive())
        delay_.start();
}

void PlaceKeeper::writeNow() {
    delay_.stop();
    if (!session_)
        return;
    SessionSnapshot now = session_->snapshot();
    if (lastWritten_ == now)
        return;
    lastWritten_ = now;
    writer_.write(Place{puzzle_, grid_, std::move(now)});
}

void PlaceKeeper::puzzleClosing() {
    writeNow();
    if (session_)
        session_->disconnect(this);
    session_ = nullptr;
}

void PlaceKeeper::forgetPlace() {
    delay_.stop();
    if (session_)
        lastWritten_ = session_->snapshot();
    writer_.forget(puzzle_.puzzlePath);
}

void PlaceKeeper::onWritten(bool removal, bool ok, const QString& failure) {
    if (ok) {
        failureTold_ = false;
        return;
    }
    // What reached no disk is written again at the next chance, even with no new change.
    if (!removal)
        lastWritten_.reset();
    if (std::exchange(failureTold_, true))
        return;
    const QString puzzle = QDir::toNativeSeparators(puzzle_.puzzlePath);
    emit writeFailed(
        removal
            ? QStringLiteral("Your place kept in %1 cannot be removed: %2.").arg(puzzle, failure)
            : QStringLiteral("Your place in %1 cannot be kept: %2. You can go on playing.")
                  .arg(puzzle, failure));
}

} // namespace quillory
