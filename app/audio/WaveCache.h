#pragma once

#include "audio/WaveClip.h"

#include <QHash>
#include <QString>

#include <list>
#include <memory>

namespace quillory {

// Clips by path, decoded and converted on first use, so a key that repeats a sound never
// waits on the decoder. The converted samples are kept up to a budget; beyond it the
// clips used longest ago are dropped first and decoded again when next wanted. A clip
// handed out lives on for as long as its holder (the mixer) keeps it, dropped or not.
class WaveCache {
public:
    // Over two minutes of sound at 48 kHz stereo: room for every letter, number and
    // prompt a puzzle uses, and a fraction of what the whole recorded set converts to.
    // The heap keeps some of what is dropped, so the budget leaves the whole program
    // room under 80 MB.
    static constexpr qsizetype kDefaultBudgetBytes = 24 * 1024 * 1024;

    explicit WaveCache(DeviceFormat format, qsizetype budgetBytes = kDefaultBudgetBytes)
        : format_(format), budgetBytes_(budgetBytes) {}

    // Throws SoundError as loadWaveFile does; a failed file is tried again next time.
    std::shared_ptr<const WaveClip> clip(const QString& path);
    bool contains(const QString& path) const { return index_.contains(path); }
    qsizetype size() const { return index_.size(); }
    // The bytes of samples kept.
    qsizetype bytes() const { return bytes_; }
    const DeviceFormat& format() const { return format_; }

private:
    struct Entry {
        QString path;
        std::shared_ptr<const WaveClip> clip;
        qsizetype bytes = 0;
    };
    using Entries = std::list<Entry>;

    void dropBeyondBudget();

    DeviceFormat format_;
    qsizetype budgetBytes_;
    Entries recent_; // most recently used first
    QHash<QString, Entries::iterator> index_;
    qsizetype bytes_ = 0;
};

} // namespace quillory
