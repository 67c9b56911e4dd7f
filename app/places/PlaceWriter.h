#pragma once

#include "places/PlaceStore.h"

#include <QObject>

#include <memory>

class QThread;

namespace quillory {

// Writes places on a thread of its own, so that a slow disk or a stalled network folder
// never holds up a key. Writes asked for while one is under way are coalesced: only the
// newest place is written next, since each one holds everything before it.
class PlaceWriter : public QObject {
    Q_OBJECT
public:
    explicit PlaceWriter(PlaceStore store, QObject* parent = nullptr);
    // Waits, at most kCloseWaitMs, for the write in hand, so that closing the program keeps
    // the last place; a thread stuck longer is left to end with the program.
    ~PlaceWriter() override;

    static constexpr int kCloseWaitMs = 3000;

    void write(Place place);
    // Removes the kept place of that puzzle, after any write already under way and in the
    // place of any not yet begun.
    void forget(const QString& puzzlePath);
    // Waits until every write asked for is done, at most `msecs`; false when one is not.
    bool waitForWrites(int msecs);

signals:
    // After each write or removal, on the thread that owns the writer; why it failed when
    // it did.
    void written(bool removal, bool ok, const QString& failure);

private:
    struct Shared;
    void drainLater();

    std::shared_ptr<Shared> shared_;
    QThread* thread_;
    QObject* worker_; // lives in thread_
};

} // namespace quillory
