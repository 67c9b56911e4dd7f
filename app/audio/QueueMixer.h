#pragma once

#include "audio/WaveClip.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace quillory {

// What the device plays, as plain data: a queue of clips played one after the other
// once started, and one immediate channel for sounds played outside the queue. The two
// are mixed. A run of the queue lasts from a start that finds clips waiting until the
// queue runs dry (played out) or is cleared (cut off); clips queued while it plays join
// it. Not thread-safe: the player calls it with the device locked.
class QueueMixer {
public:
    using Clip = std::shared_ptr<const WaveClip>;

    void queue(Clip clip);
    // Starts the queue; clips queued later, while it plays, follow in turn.
    void startQueue();
    // Stops the queue and forgets every clip in it. True when that cut off a run that had
    // not played out.
    bool clearQueue();
    // True while the queue is started and has samples left to hand to the device.
    bool queuePlaying() const;
    // Replaces whatever plays on the immediate channel.
    void playNow(Clip clip);

    // Fills one device buffer of `frames` frames (channels as the clips).
    void mix(qint16* out, int frames, int channels);

    // True once after the mix that handed over the last frame of a run.
    bool takePlayedOut() { return std::exchange(playedOut_, false); }

    // Frames handed to the device since the mixer was made.
    qint64 framesMixed() const { return framesMixed_; }

private:
    struct Voice {
        Clip clip;
        qsizetype frame = 0; // next frame to play
        bool done() const { return !clip || frame >= clip->frames(); }
    };

    void mixQueue(qint32* acc, int frames, int channels);
    void endRun();
    static void mixVoice(Voice& voice, qint32* acc, int frames, int channels);

    std::deque<Clip> pending_;
    Voice current_;
    bool started_ = false;
    bool playedOut_ = false;
    Voice immediate_;
    std::vector<qint32> accumulator_;
    qint64 framesMixed_ = 0;
};

} // namespace quillory
