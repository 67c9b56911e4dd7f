#pragma once

#include <QString>

#include <deque>
#include <functional>

namespace quillory {

// Texts said one after another, each heard whole. The speech engine cuts off what it is
// saying when it is given a new text: right for a text the student's new key asks for,
// wrong for the second half of one answer (a clue, then its number of letters). Such a
// text waits here until the engine reports the text before it ended.
class UtteranceQueue {
public:
    using Say = std::function<void(const QString& text)>;

    explicit UtteranceQueue(Say say) : say_(std::move(say)) {}

    // With interrupt, the texts waiting are dropped and this one is said at once, cutting
    // off the text being said. Otherwise it is said at once when the engine is
    // quiet, else after the text being said and those waiting before it.
    void speak(const QString& text, bool interrupt);
    // Drops the texts waiting; the caller stops the engine.
    void clear();

    // What the engine reports of the text said last: it began, it ended (also when it was
    // stopped, or the engine could not read it).
    void begun();
    void ended();
    // The text said last never began, or the engine could not read it: it is given up,
    // and the next one said.
    void startOverdue();
    void failed();

    // A text was said and has not begun yet.
    bool awaitingStart() const { return stage_ == Stage::Said; }

private:
    enum class Stage { Quiet, Said, Speaking };

    void sayNow(const QString& text);
    void sayNext();

    Say say_;
    std::deque<QString> waiting_;
    Stage stage_ = Stage::Quiet;
};

} // namespace quillory
