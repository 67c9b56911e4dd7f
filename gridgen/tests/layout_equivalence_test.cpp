// On random lists the library's layout, tuned for speed, must give exactly the grids of the
// plain one, and no word it places may run together with a letter in the same line.

#include "layout.h"
#include "reference_layout.h"
#include "whole_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {
namespace {

struct Request {
    int rows;
    int cols;
    std::vector<std::string> words;
};

// Words over small alphabets cross often and collide often, which is where the two
// layouts could part; a few empty, very long or odd-byte words are mixed in.
Request RandomRequest(std::mt19937& random) {
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    Request request{pick(1, 24), pick(1, 79), {}};
    const std::string alphabet = pick(0, 1) == 0 ? "ABCDE" : "ETAOINSHRDLUCMWFGYPBQXZ*\x01\xE9";
    const int count = pick(1, 60);
    for (int w = 0; w < count; ++w) {
        const int shape = pick(0, 19);
        const int length = shape == 0 ? 0 : shape == 1 ? pick(25, 90) : pick(1, 12);
        std::string word;
        for (int k = 0; k < length; ++k) {
            word.push_back(alphabet[static_cast<std::size_t>(pick(0, int(alphabet.size()) - 1))]);
        }
        request.words.push_back(word);
    }
    return request;
}

// As many words as the program sends, of the lengths it allows.
std::vector<std::string> FullWordList(std::mt19937& random) {
    const std::string letters = "ETAOINSHRDLUCMWFGYPB";
    std::vector<std::string> list;
    for (int w = 0; w < 100; ++w) {
        std::string word;
        const int length = std::uniform_int_distribution<int>(3, 23)(random);
        for (int k = 0; k < length; ++k) {
            word.push_back(letters[std::uniform_int_distribution<std::size_t>(0, 19)(random)]);
        }
        list.push_back(word);
    }
    return list;
}

TEST(LayoutEquivalence, MatchesThePlainLayoutOnRandomLists) {
    std::mt19937 random(7);
    Layout layout; // reused, as the library reuses it
    for (int round = 0; round < 1500; ++round) {
        const Request request = RandomRequest(random);
        const std::vector<std::string_view> words(request.words.begin(), request.words.end());
        ASSERT_EQ(layout.LayOutWords(request.rows, request.cols, words), 0);
        const reference::Outcome expected = reference::LayOut(request.rows, request.cols, words);
        const reference::Outcome actual = {layout.Text(), layout.cols(), layout.placed()};
        ASSERT_EQ(actual, expected) << "round " << round << ": " << request.rows << "x"
                                    << request.cols << ", " << words.size() << " words";
    }
}

TEST(LayoutEquivalence, MatchesThePlainLayoutOnAFullWordList) {
    std::mt19937 random(11);
    std::vector<std::string> list = FullWordList(random);
    Layout layout;
    for (int round = 0; round < 10; ++round) {
        std::shuffle(list.begin(), list.end(), random);
        const std::vector<std::string_view> words(list.begin(), list.end());
        ASSERT_EQ(layout.LayOutWords(24, 24, words), 0);
        const reference::Outcome actual = {layout.Text(), layout.cols(), layout.placed()};
        ASSERT_EQ(actual, reference::LayOut(24, 24, words)) << "round " << round;
    }
}

// A letter against either end of a word, in the word's own line, would make the grid show
// a longer word: the crossword then numbers no entry for it, and the puzzle can never be
// finished.
TEST(LayoutRuns, EveryPlacedWordStandsAloneOnRandomLists) {
    std::mt19937 random(7);
    Layout layout;
    for (int round = 0; round < 1500; ++round) {
        const Request request = RandomRequest(random);
        const std::vector<std::string_view> words(request.words.begin(), request.words.end());
        ASSERT_EQ(layout.LayOutWords(request.rows, request.cols, words), 0);
        ASSERT_EQ(FirstWordNotStandingAlone(layout, words), "")
            << "round " << round << ": " << request.rows << "x" << request.cols << ", "
            << words.size() << " words";
    }
}

TEST(LayoutRuns, EveryPlacedWordStandsAloneOnFullWordLists) {
    std::mt19937 random(11);
    std::vector<std::string> list = FullWordList(random);
    Layout layout;
    for (int round = 0; round < 10; ++round) {
        std::shuffle(list.begin(), list.end(), random);
        const std::vector<std::string_view> words(list.begin(), list.end());
        ASSERT_EQ(layout.LayOutWords(24, 24, words), 0);
        ASSERT_EQ(FirstWordNotStandingAlone(layout, words), "") << "round " << round;
    }
}

} // namespace
} // namespace tessary
