#pragma once

#include <cstddef>

namespace tessary {

// The working grid has one row and one column more than the largest layout it accepts,
// so that the hidden row and column behind the last ones always fit.
inline constexpr int kGridRows = 32;
inline constexpr int kGridStride = 80;
// The original layout takes at most 24 rows; a clean one, whose words lie further apart,
// may take every row of the working grid.
inline constexpr int kMaxRows = 24;
inline constexpr int kMaxCleanRows = kGridRows - 1;
inline constexpr int kMaxCols = kGridStride - 1;

// The word table of the component holds this many words at most.
inline constexpr std::size_t kMaxWords = 1000;

// A grid that has to grow to fit its words never grows beyond this width.
inline constexpr int kMaxGrownCols = 38;

} // namespace tessary
