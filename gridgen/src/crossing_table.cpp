#include "crossing_table.h"

#include <algorithm>

namespace tessary {

namespace {

constexpr std::size_t kLetters = 256;

// Bounds the memory of the table (two bytes an entry); ordinary lists need a few
// thousand entries.
constexpr std::size_t kMaxCachedCrossings = std::size_t{1} << 21;

std::size_t Letter(char c) {
    return static_cast<unsigned char>(c);
}

} // namespace

void CrossingTable::Build(std::span<const std::string_view> words, std::size_t maxLength) {
    words_ = words;
    // Positions must fit a byte, and a pair's number of crossings the count of a pair.
    maxLength_ = std::min<std::size_t>(maxLength, 255);
    const std::size_t count = words.size();
    positions_.clear();
    positionsBegin_.assign(count, 0);
    letterFirst_.assign(count * kLetters, 0);
    letterCount_.assign(count * kLetters, 0);
    for (std::size_t word = 0; word < count; ++word) {
        IndexLetters(word);
    }

    pairBegin_.assign(count * count, 0);
    pairCount_.assign(count * count, kNotCollected);
    crossings_.clear();
}

std::span<const Crossing> CrossingTable::CollectPair(std::size_t newWord, std::size_t placedWord,
                                                     std::size_t pair) {
    if (crossings_.size() >= kMaxCachedCrossings) {
        scratch_.clear();
        Collect(newWord, placedWord, scratch_);
        return scratch_;
    }
    const std::size_t begin = crossings_.size();
    Collect(newWord, placedWord, crossings_);
    pairBegin_[pair] = static_cast<std::uint32_t>(begin);
    pairCount_[pair] = static_cast<std::uint16_t>(crossings_.size() - begin);
    return {crossings_.data() + begin, crossings_.size() - begin};
}

// Groups the word's positions, in trying order, by letter with a counting sort, so that the
// positions holding a given letter can be found without scanning the word.
void CrossingTable::IndexLetters(std::size_t word) {
    const std::string_view text = words_[word];
    positionsBegin_[word] = static_cast<std::uint32_t>(positions_.size());
    if (text.empty() || text.size() > maxLength_) {
        return;
    }
    std::uint8_t* first = &letterFirst_[word * kLetters];
    std::uint8_t* number = &letterCount_[word * kLetters];
    for (const char c : text) {
        ++number[Letter(c)];
    }
    std::size_t start = 0;
    for (std::size_t letter = 0; letter < kLetters; ++letter) {
        first[letter] = static_cast<std::uint8_t>(start);
        start += number[letter];
    }
    positions_.resize(positions_.size() + text.size());
    std::uint8_t* grouped = &positions_[positionsBegin_[word]];
    std::uint8_t filled[kLetters] = {};
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::size_t position = AlternatingPosition(k, text.size());
        const std::size_t letter = Letter(text[position]);
        grouped[first[letter] + filled[letter]++] = static_cast<std::uint8_t>(position);
    }
}

void CrossingTable::Collect(std::size_t newWord, std::size_t placedWord,
                            std::vector<Crossing>& out) const {
    const std::string_view text = words_[newWord];
    const std::string_view placed = words_[placedWord];
    if (text.size() > maxLength_ || placed.size() > maxLength_) {
        return;
    }
    const std::uint8_t* first = &letterFirst_[placedWord * kLetters];
    const std::uint8_t* number = &letterCount_[placedWord * kLetters];
    const std::uint8_t* grouped = positions_.data() + positionsBegin_[placedWord];
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::size_t position = AlternatingPosition(k, text.size());
        const std::size_t letter = Letter(text[position]);
        for (std::size_t m = 0; m < number[letter]; ++m) {
            out.push_back({static_cast<std::uint8_t>(position), grouped[first[letter] + m]});
        }
    }
}

} // namespace tessary
