#include "audio/UtteranceQueue.h"

namespace quillory {

void UtteranceQueue::speak(const QString& text, bool interrupt) {
    if (interrupt)
        waiting_.clear();
    if (interrupt || stage_ == Stage::Quiet)
        sayNow(text);
    else
        waiting_.push_back(text);
}

void UtteranceQueue::clear() {
    waiting_.clear();
    stage_ = Stage::Quiet;
}

void UtteranceQueue::sayNow(const QString& text) {
    stage_ = Stage::Said;
    say_(text);
}

void UtteranceQueue::sayNext() {
    stage_ = Stage::Quiet;
    if (waiting_.empty())
        return;
    const QString text = waiting_.front();
    waiting_.pop_front();
    sayNow(text);
}

void UtteranceQueue::begun() {
    if (stage_ == Stage::Said)
        stage_ = Stage::Speaking;
}

// An end reported before the text said last began is the end of the text it cut off.
void UtteranceQueue::ended() {
    if (stage_ == Stage::Speaking)
        sayNext();
}

void UtteranceQueue::startOverdue() {
    if (stage_ == Stage::Said)
        sayNext();
}

void UtteranceQueue::failed() {
    if (stage_ != Stage::Quiet)
        sayNext();
}

} // namespace quillory
