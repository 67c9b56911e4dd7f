#pragma once

#include "places/Place.h"
#include "places/PlaceFolder.h"

#include <optional>

namespace quillory {

// What a look for the place of a puzzle found.
struct PlaceLookup {
    enum class Outcome {
        Offered,  // a place of this very puzzle, to go on with
        NoneKept, // nothing kept for it
        Changed,  // kept for this path, but the file has changed since: start afresh
        Ignored,  // a file that is not a place of this puzzle (bad, foreign or unreadable)
    };
    Outcome outcome = Outcome::NoneKept;
    std::optional<Place> place; // only when Offered
    QString reason;             // why nothing is offered, for the log
};

// The kept places of one user, one file a puzzle in one folder. A file that cannot be read
// or is not a place of the puzzle is ignored with a reason in the log, never trusted, and
// is replaced by the next save.
class PlaceStore {
public:
    explicit PlaceStore(QString folder = placesFolder()) : folder_(std::move(folder)) {}

    const QString& folder() const { return folder_; }
    QString filePathFor(const QString& puzzlePath) const;

    PlaceLookup find(const PlaceIdentity& puzzle) const;
    // Writes the place whole in the place of the old one (a crash leaves the one or the
    // other, never a part), making the folder first; or says why it could not.
    std::optional<QString> save(const Place& place) const;
    // Start Again: the puzzle's kept place is gone. Says why when a file there stays.
    std::optional<QString> forget(const QString& puzzlePath) const;

private:
    QString folder_;
};

} // namespace quillory
