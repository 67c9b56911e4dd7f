#pragma once

namespace quillory {

// The two ways a crossword entry runs. Every walk along an entry (reading it, typing into
// it, checking it) takes one of these instead of being written twice.
enum class Direction { Across, Down };

// The other direction: the one an entry crossing this one runs.
constexpr Direction crossing(Direction direction) {
    return direction == Direction::Across ? Direction::Down : Direction::Across;
}

constexpr Direction directionOf(bool down) {
    return down ? Direction::Down : Direction::Across;
}

// One cell further along an entry of that direction.
struct Step {
    int rows;
    int cols;
};

constexpr Step stepOf(Direction direction) {
    return direction == Direction::Down ? Step{1, 0} : Step{0, 1};
}

} // namespace quillory
