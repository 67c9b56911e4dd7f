#include "places/PlaceWriter.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

namespace quillory {

// What the owner and the writing thread share. It outlives the writer when the thread is
// left running at close, so the thread never touches freed memory.
struct PlaceWriter::Shared {
    explicit Shared(PlaceStore placeStore) : store(std::move(placeStore)) {}

    const PlaceStore store;
    QMutex mutex;
    QWaitCondition idle;
    std::optional<Place> pending;
    std::optional<QString> forgetting; // the puzzle path whose place is to go
    bool draining = false;

    // Runs the next job, taken under the lock: a removal before any write asked for after
    // it. Tells whether it was a removal, and why it failed.
    std::pair<bool, std::optional<QString>> runNext(QMutexLocker<QMutex>& lock) {
        if (forgetting) {
            const QString path = *std::exchange(forgetting, std::nullopt);
            lock.unlock();
            return {true, store.forget(path)};
        }
        const Place next = *std::exchange(pending, std::nullopt);
        lock.unlock();
        return {false, store.save(next)};
    }
};

namespace {

// The writing thread's end: it tells each result through a queued connection, which Qt
// drops once the writer is gone.
class WriteWorker : public QObject {
    Q_OBJECT
signals:
    void saved(bool removal, bool ok, const QString& failure);
};

} // namespace

PlaceWriter::PlaceWriter(PlaceStore store, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>(std::move(store))), thread_(new QThread),
      worker_(new WriteWorker) {
    thread_->setObjectName(QStringLiteral("place writer"));
    worker_->moveToThread(thread_);
    connect(static_cast<WriteWorker*>(worker_), &WriteWorker::saved, this, &PlaceWriter::written,
            Qt::QueuedConnection);
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
}

PlaceWriter::~PlaceWriter() {
    if (!waitForWrites(kCloseWaitMs)) {
        // The write may yet finish: the thread keeps what it needs and ends with the process.
        thread_->quit();
        return;
    }
    thread_->quit();
    thread_->wait();
    delete thread_;
}

void PlaceWriter::write(Place place) {
    QMutexLocker lock(&shared_->mutex);
    shared_->pending = std::move(place);
    drainLater();
}

void PlaceWriter::forget(const QString& puzzlePath) {
    QMutexLocker lock(&shared_->mutex);
    shared_->pending.reset();
    shared_->forgetting = puzzlePath;
    drainLater();
}

// Called under the lock. One drain at a time runs on the thread, until no job is left.
void PlaceWriter::drainLater() {
    if (std::exchange(shared_->draining, true))
        return;
    const std::shared_ptr<Shared> shared = shared_;
    auto* worker = static_cast<WriteWorker*>(worker_);
    QMetaObject::invokeMethod(worker, [shared, worker]() {
        for (;;) {
            QMutexLocker lock(&shared->mutex);
            if (!shared->pending && !shared->forgetting) {
                shared->draining = false;
                shared->idle.wakeAll();
                return;
            }
            const auto [removal, failure] = shared->runNext(lock);
            emit worker->saved(removal, !failure, failure.value_or(QString()));
        }
    });
}

bool PlaceWriter::waitForWrites(int msecs) {
    const QDeadlineTimer deadline(msecs);
    QMutexLocker lock(&shared_->mutex);
    while (shared_->draining) {
        if (!shared_->idle.wait(&shared_->mutex, deadline))
            return !shared_->draining;
    }
    return true;
}

} // namespace quillory

#include "PlaceWriter.moc"
