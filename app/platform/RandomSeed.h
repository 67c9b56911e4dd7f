#pragma once

#include <cstdint>

namespace quillory {

// The seed of one of the program's random generators (layouts, filler letters, the order
// of the feedback sounds): QUILLORY_SEED when it holds a number, else the clock. Either
// way it is logged with what it seeds, so a layout that went wrong can be made again.
inline constexpr const char* kSeedVariable = "QUILLORY_SEED";
std::uint32_t randomSeed(const char* what);

} // namespace quillory
