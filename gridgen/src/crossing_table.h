#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tessary {

// The k-th letter position to try in a word of length n: both ends first, then inwards
// (0, n-1, 1, n-2, ...), so crossings near the ends of words are preferred.
inline std::size_t AlternatingPosition(std::size_t k, std::size_t n) {
    return k % 2 == 0 ? k / 2 : n - 1 - k / 2;
}

// One way for a new word to cross a placed word: letter `newPos` of the new word lies on
// letter `placedPos` of the placed word, the two letters being equal.
struct Crossing {
    std::uint8_t newPos;
    std::uint8_t placedPos;
};

// The crossings of every pair of words of one layout, each list in the order a crossing is
// tried: the new word's positions from both ends inwards, and within each the placed
// word's positions in that same order. A layout tries the same pairs pass after pass, so
// finding the shared letters once per call instead of once per attempt saves most of its
// time.
class CrossingTable {
public:
    // Words longer than `maxLength` can never be placed and get no crossings.
    void Build(std::span<const std::string_view> words, std::size_t maxLength);

    // The crossings of word `newWord` over word `placedWord` (indices into the list given to
    // Build). The span stays valid until the next call of Between or Build.
    std::span<const Crossing> Between(std::size_t newWord, std::size_t placedWord) {
        const std::size_t pair = newWord * words_.size() + placedWord;
        if (pairCount_[pair] == kNotCollected) {
            return CollectPair(newWord, placedWord, pair);
        }
        return {crossings_.data() + pairBegin_[pair], pairCount_[pair]};
    }

private:
    static constexpr std::uint16_t kNotCollected = 0xFFFF;

    void IndexLetters(std::size_t word);
    std::span<const Crossing> CollectPair(std::size_t newWord, std::size_t placedWord,
                                          std::size_t pair);
    void Collect(std::size_t newWord, std::size_t placedWord, std::vector<Crossing>& out) const;

    std::span<const std::string_view> words_;
    std::size_t maxLength_ = 0;
    // Per word, its positions in trying order grouped by letter, and per word and byte
    // value the first of them and their number.
    std::vector<std::uint8_t> positions_;
    std::vector<std::uint32_t> positionsBegin_;
    std::vector<std::uint8_t> letterFirst_;
    std::vector<std::uint8_t> letterCount_;
    // Lists are collected when a pair is first tried, as many pairs never are. Past a
    // bound, met only with very long lists of long words, they are collected anew into
    // `scratch_` at every try.
    std::vector<std::uint32_t> pairBegin_;
    std::vector<std::uint16_t> pairCount_;
    std::vector<Crossing> crossings_;
    std::vector<Crossing> scratch_;
};

} // namespace tessary
