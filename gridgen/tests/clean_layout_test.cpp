// A clean layout must leave no run of letters that is not a placed word: a reader of the
// grid, a screen reader walking a row and any program that numbers the grid from its runs
// must all find exactly the words the layout placed.

#include "layout.h"
#include "whole_runs.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tessary {
namespace {

using LetterRun = std::tuple<int, int, int, std::string>; // row, column, direction, letters

// Every run of two or more letters of the visible grid, across and down.
std::set<LetterRun> RunsOfGrid(const Layout& layout) {
    const std::string text = layout.Text();
    const int rows = layout.rows();
    const int cols = layout.cols();
    std::set<LetterRun> runs;
    const auto scan = [&](int lines, int length, int direction) {
        for (int line = 0; line < lines; ++line) {
            std::string letters;
            for (int k = 0; k <= length; ++k) {
                const int row = direction == kAcross ? line : k;
                const int col = direction == kAcross ? k : line;
                const char cell = k < length ? text[static_cast<std::size_t>(row * cols + col)]
                                             : static_cast<char>(kBlockMark);
                if (cell != static_cast<char>(kBlockMark)) {
                    letters.push_back(cell);
                    continue;
                }
                const int size = static_cast<int>(letters.size());
                if (size >= 2) {
                    runs.emplace(direction == kAcross ? line : k - size,
                                 direction == kAcross ? k - size : line, direction, letters);
                }
                letters.clear();
            }
        }
    };
    scan(rows, cols, kAcross);
    scan(cols, rows, kDown);
    return runs;
}

std::set<LetterRun> PlacedWords(const Layout& layout, std::span<const std::string_view> words) {
    std::set<LetterRun> placed;
    for (const WordSlot& slot : layout.slots()) {
        if (slot.row >= 0) {
            placed.emplace(slot.row, slot.col, slot.direction, std::string(words[slot.word]));
        }
    }
    return placed;
}

std::vector<std::string> RandomList(std::mt19937& random, int count) {
    const std::string letters = "ETAOINSHRDLUCMWFGYPBKVJXQZ\x01\xE9";
    std::vector<std::string> list;
    for (int w = 0; w < count; ++w) {
        std::string word;
        const int length = std::uniform_int_distribution<int>(2, 14)(random);
        for (int k = 0; k < length; ++k) {
            word.push_back(letters[std::uniform_int_distribution<std::size_t>(0, 19)(random)]);
        }
        list.push_back(word);
    }
    return list;
}

TEST(CleanLayout, EveryRunOfLettersIsAPlacedWordOnRandomLists) {
    std::mt19937 random(23);
    Layout layout; // reused, as the library reuses it
    for (int round = 0; round < 600; ++round) {
        const int rows = std::uniform_int_distribution<int>(1, 31)(random);
        const int cols = std::uniform_int_distribution<int>(1, 79)(random);
        const std::vector<std::string> list =
            RandomList(random, std::uniform_int_distribution<int>(1, 101)(random));
        const std::vector<std::string_view> words(list.begin(), list.end());
        ASSERT_EQ(layout.LayOutWords(rows, cols, words, true), 0);
        const std::set<LetterRun> placed = PlacedWords(layout, words);
        ASSERT_EQ(RunsOfGrid(layout), placed)
            << "round " << round << ": " << rows << "x" << cols << ", " << words.size() << " words";
        ASSERT_EQ(static_cast<int>(placed.size()), layout.placed()) << "round " << round;
        ASSERT_EQ(FirstWordNotStandingAlone(layout, words), "") << "round " << round;
    }
}

// DOG goes down through the O of GOAT right beside TIGER in the original layout, which
// reads "RO" and "EG" across; the clean layout finds it another place.
TEST(CleanLayout, AWordNoLongerRunsAlongsideAnother) {
    const std::vector<std::string_view> words = {"CAT", "DOG", "TIGER", "GOAT", "ELEPHANT"};
    Layout layout;
    layout.LayOutWords(24, 24, words);
    EXPECT_NE(RunsOfGrid(layout), PlacedWords(layout, words));

    layout.LayOutWords(24, 24, words, true);
    EXPECT_EQ(layout.placed(), 5);
    EXPECT_EQ(RunsOfGrid(layout), PlacedWords(layout, words));
}

// WQXZ shares no letter with the anchor and comes before TAX, its only partner: the clean
// pass places it once TAX is in, without growing the grid.
TEST(CleanLayout, AWordIsTriedAgainOnceALaterWordGivesItAPartner) {
    const std::vector<std::string_view> words = {"ELEPHANT", "WQXZ", "TAX"};
    Layout layout;
    layout.LayOutWords(24, 24, words, true);
    EXPECT_EQ(layout.placed(), 3);
    EXPECT_EQ(layout.cols(), 24);
    EXPECT_EQ(RunsOfGrid(layout), PlacedWords(layout, words));
}

// QQQ crosses nothing, so every other pass holds it alone; the original layout returns its
// last pass, QQQ alone, while the clean one keeps the first, with HELLO and WORLD.
TEST(CleanLayout, ThePassThatPlacedTheMostWordsIsKept) {
    const std::vector<std::string_view> words = {"HELLO", "WORLD", "QQQ"};
    Layout layout;
    layout.LayOutWords(24, 24, words);
    EXPECT_EQ(layout.placed(), 1);

    layout.LayOutWords(24, 24, words, true);
    EXPECT_EQ(layout.placed(), 2);
    EXPECT_EQ(layout.cols(), 24);
    std::set<std::string> shown;
    for (const LetterRun& run : RunsOfGrid(layout)) {
        shown.insert(std::get<3>(run));
    }
    EXPECT_EQ(shown, (std::set<std::string>{"HELLO", "WORLD"}));
}

} // namespace
} // namespace tessary
