#include "audio/WaveCache.h"

#include "audio/WaveLoader.h"

namespace quillory {

std::shared_ptr<const WaveClip> WaveCache::clip(const QString& path) {
    const auto found = index_.constFind(path);
    if (found != index_.constEnd()) {
        recent_.splice(recent_.begin(), recent_, *found);
        return recent_.front().clip;
    }
    auto loaded = loadWaveFile(path, format_);
    const auto bytes = qsizetype(loaded->samples.capacity() * sizeof(qint16));
    recent_.push_front(Entry{path, loaded, bytes});
    index_.insert(path, recent_.begin());
    bytes_ += bytes;
    dropBeyondBudget();
    return loaded;
}

// The clip just used always stays, even one larger than the whole budget: it is about
// to play, and the next clip wanted will push it out.
void WaveCache::dropBeyondBudget() {
    while (bytes_ > budgetBytes_ && recent_.size() > 1) {
        const Entry& oldest = recent_.back();
        bytes_ -= oldest.bytes;
        index_.remove(oldest.path);
        recent_.pop_back();
    }
}

} // namespace quillory
