#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tessary {

// Trims white space (space, tab, CR, LF, VT, FF) from both ends of a word list and splits
// the rest at every single space, so two spaces in a row give an empty word. Fills
// `words` with views into `text` and returns true, or returns false, leaving `words`
// untouched, when the list holds more than `maxWords` words. A list of only white space
// holds no words.
bool SplitWordList(std::string_view text, std::size_t maxWords,
                   std::vector<std::string_view>& words);

} // namespace tessary
