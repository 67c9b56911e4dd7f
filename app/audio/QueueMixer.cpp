#include "audio/QueueMixer.h"

#include <algorithm>
#include <limits>

namespace quillory {

void QueueMixer::queue(Clip clip) {
    if (clip)
        pending_.push_back(std::move(clip));
}

void QueueMixer::startQueue() {
    // Started with nothing in it, the queue stays idle, so a file queued later waits for
    // its own start.
    started_ = !current_.done() || !pending_.empty();
}

bool QueueMixer::clearQueue() {
    // A run still started has not played out: the mix that hands over its last frame
    // ends it.
    const bool cut = started_;
    pending_.clear();
    current_ = {};
    started_ = false;
    return cut;
}

bool QueueMixer::queuePlaying() const {
    return started_ && (!current_.done() || !pending_.empty());
}

void QueueMixer::playNow(Clip clip) {
    immediate_ = Voice{std::move(clip), 0};
}

void QueueMixer::mixVoice(Voice& voice, qint32* acc, int frames, int channels) {
    const qsizetype count = std::min<qsizetype>(frames, voice.clip->frames() - voice.frame);
    const qint16* from = voice.clip->samples.data() + voice.frame * channels;
    for (qsizetype i = 0; i < count * channels; ++i)
        acc[i] += from[i];
    voice.frame += count;
}

// Walks through as many queued clips as one buffer needs, so consecutive files play
// without a gap between them.
void QueueMixer::mixQueue(qint32* acc, int frames, int channels) {
    int done = 0;
    while (started_ && done < frames) {
        if (current_.done()) {
            if (pending_.empty()) {
                endRun();
                break;
            }
            current_ = Voice{std::move(pending_.front()), 0};
            pending_.pop_front();
            continue;
        }
        const qsizetype before = current_.frame;
        mixVoice(current_, acc + qsizetype(done) * channels, frames - done, channels);
        done += int(current_.frame - before);
    }
    if (started_ && current_.done() && pending_.empty())
        endRun();
}

void QueueMixer::endRun() {
    started_ = false;
    playedOut_ = true;
}

void QueueMixer::mix(qint16* out, int frames, int channels) {
    const size_t count = size_t(frames) * size_t(channels);
    accumulator_.assign(count, 0);
    mixQueue(accumulator_.data(), frames, channels);
    if (!immediate_.done())
        mixVoice(immediate_, accumulator_.data(), frames, channels);
    for (size_t i = 0; i < count; ++i)
        out[i] = qint16(std::clamp<qint32>(accumulator_[i], std::numeric_limits<qint16>::min(),
                                           std::numeric_limits<qint16>::max()));
    framesMixed_ += frames;
}

} // namespace quillory
