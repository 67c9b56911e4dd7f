#include "word_list.h"

#include <algorithm>

namespace tessary {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

} // namespace

bool SplitWordList(std::string_view text, std::size_t maxWords,
                   std::vector<std::string_view>& words) {
    const std::string_view list = Trim(text);
    if (list.empty()) {
        words.clear();
        return true;
    }
    const auto spaces = static_cast<std::size_t>(std::count(list.begin(), list.end(), ' '));
    if (spaces >= maxWords) {
        return false;
    }
    words.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = list.find(' ', start);
        if (space == std::string_view::npos) {
            words.push_back(list.substr(start));
            return true;
        }
        words.push_back(list.substr(start, space - start));
        start = space + 1;
    }
}

} // namespace tessary
