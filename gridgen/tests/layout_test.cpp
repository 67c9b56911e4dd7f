#include "layout.h"
#include "whole_runs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {
namespace {

using Words = std::vector<std::string_view>;

std::vector<std::string_view> SortedWords(const Words& words) {
    std::vector<WordSlot> slots(words.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].word = i;
    }
    SortSlotsByLength(slots, words);
    std::vector<std::string_view> sorted;
    for (const WordSlot& slot : slots) {
        sorted.push_back(words[slot.word]);
    }
    return sorted;
}

// The rows of a layout's visible grid, for readable comparisons.
std::vector<std::string> Lines(const Layout& layout) {
    const std::string text = layout.Text();
    std::vector<std::string> lines;
    for (int row = 0; row < layout.rows(); ++row) {
        lines.push_back(text.substr(static_cast<std::size_t>(row * layout.cols()),
                                    static_cast<std::size_t>(layout.cols())));
    }
    return lines;
}

// A grid of block marks with the given words written across it.
std::vector<std::string> Blocked(int rows, int cols) {
    return std::vector<std::string>(static_cast<std::size_t>(rows),
                                    std::string(static_cast<std::size_t>(cols), '*'));
}

const WordSlot& SlotOf(const Layout& layout, const Words& words, std::string_view word) {
    for (const WordSlot& slot : layout.slots()) {
        if (words[slot.word] == word) {
            return slot;
        }
    }
    throw std::logic_error("word not in layout");
}

TEST(SortSlotsByLength, LongestFirstWithTheExchangeOrderForEqualLengths) {
    struct Case {
        Words input;
        Words sorted;
    };
    const Case cases[] = {
        {{"AB", "CDE", "FG", "HIJ"}, {"CDE", "HIJ", "FG", "AB"}},
        {{"FG", "CDE", "AB", "HIJ"}, {"CDE", "HIJ", "AB", "FG"}},
        {{"CAT", "DOG", "TIGER", "GOAT", "ELEPHANT"}, {"ELEPHANT", "TIGER", "GOAT", "DOG", "CAT"}},
        {{"KLMNO", "LPQ", "NRS", "PQ"}, {"KLMNO", "NRS", "LPQ", "PQ"}},
        {{"A", "", "B"}, {"A", "B", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SortedWords(c.input), c.sorted) << c.input.front();
    }
}

TEST(AlternatingPosition, VisitsBothEndsInwards) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> order;
    };
    const Case cases[] = {{1, {0}}, {2, {0, 1}}, {4, {0, 3, 1, 2}}, {5, {0, 4, 1, 3, 2}}};
    for (const Case& c : cases) {
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < c.length; ++i) {
            order.push_back(AlternatingPosition(i, c.length));
        }
        EXPECT_EQ(order, c.order) << c.length;
    }
}

TEST(LayOutWords, EmptyListDoesNothing) {
    Layout layout;
    const Words first = {"ELEPHANT"};
    ASSERT_EQ(layout.LayOutWords(24, 24, first), 0);
    const std::string before = layout.Text();
    EXPECT_EQ(layout.LayOutWords(10, 10, Words{}), 1);
    EXPECT_EQ(layout.Text(), before);
    EXPECT_EQ(layout.cols(), 24);
    EXPECT_EQ(layout.placed(), 1);
}

TEST(LayOutWords, SingleWordLiesAcrossTheMiddleWithoutAPass) {
    Layout layout;
    ASSERT_EQ(layout.LayOutWords(24, 24, Words{"ELEPHANT"}), 0);
    std::vector<std::string> expected = Blocked(24, 24);
    expected[12].replace(8, 8, "ELEPHANT");
    EXPECT_EQ(Lines(layout), expected);
    EXPECT_EQ(layout.placed(), 1);
    EXPECT_EQ(layout.passCount(), 0);
}

TEST(LayOutWords, CrossingWordsTakeTheDocumentedPositions) {
    const Words words = {"CAT", "DOG", "TIGER", "GOAT", "ELEPHANT"};
    Layout layout;
    ASSERT_EQ(layout.LayOutWords(24, 24, words), 0);
    struct Expected {
        std::string_view word;
        int row;
        int col;
        int direction;
    };
    const Expected positions[] = {
        {"ELEPHANT", 12, 8, kAcross}, {"TIGER", 12, 15, kDown}, {"GOAT", 14, 15, kAcross},
        {"DOG", 13, 16, kDown},       {"CAT", 12, 18, kDown},
    };
    for (const Expected& e : positions) {
        const WordSlot& slot = SlotOf(layout, words, e.word);
        EXPECT_EQ(slot.row, e.row) << e.word;
        EXPECT_EQ(slot.col, e.col) << e.word;
        EXPECT_EQ(slot.direction, e.direction) << e.word;
    }
    EXPECT_EQ(layout.placed(), 5);
    EXPECT_EQ(layout.passCount(), 1);
    EXPECT_EQ(layout.cols(), 24);

    std::vector<std::string> expected = Blocked(24, 24);
    expected[12] = "********ELEPHANT**C*****";
    expected[13] = "***************ID*A*****";
    expected[14] = "***************GOAT*****";
    expected[15] = "***************EG*******";
    expected[16] = "***************R********";
    EXPECT_EQ(Lines(layout), expected);
}

// The middle word is closed off like every crossing word. Without the mark before it, DEER
// would go down from row 12 through the E of PIGEON and row 12 would read DCATERPILLAR.
// With it, DEER crosses KANGAROO instead; BEE finds its end against PIGEON when it crosses
// DEER, meets that block mark on both ways down through PIGEON, and crosses CATERPILLAR.
TEST(LayOutWords, CrossingWordsDoNotRunIntoTheMiddleWord) {
    const Words words = {"KANGAROO", "BEE", "PIGEON", "CATERPILLAR", "DEER"};
    Layout layout;
    ASSERT_EQ(layout.LayOutWords(24, 24, words), 0);
    struct Expected {
        std::string_view word;
        int row;
        int col;
        int direction;
    };
    const Expected positions[] = {
        {"CATERPILLAR", 12, 7, kAcross}, {"KANGAROO", 11, 8, kDown}, {"PIGEON", 13, 3, kAcross},
        {"DEER", 16, 5, kAcross},        {"BEE", 10, 10, kDown},
    };
    for (const Expected& e : positions) {
        const WordSlot& slot = SlotOf(layout, words, e.word);
        EXPECT_EQ(slot.row, e.row) << e.word;
        EXPECT_EQ(slot.col, e.col) << e.word;
        EXPECT_EQ(slot.direction, e.direction) << e.word;
    }
    EXPECT_EQ(layout.placed(), 5);
    EXPECT_EQ(layout.passCount(), 1);
    EXPECT_EQ(layout.cols(), 24);

    std::vector<std::string> expected = Blocked(24, 24);
    expected[10] = "**********B*************";
    expected[11] = "********K*E*************";
    expected[12] = "*******CATERPILLAR******";
    expected[13] = "***PIGEON***************";
    expected[14] = "********G***************";
    expected[15] = "********A***************";
    expected[16] = "*****DEER***************";
    expected[17] = "********O***************";
    expected[18] = "********O***************";
    EXPECT_EQ(Lines(layout), expected);
    EXPECT_EQ(FirstWordNotStandingAlone(layout, words), "");
}

// Each case has a word that, against an open end of the middle word, would fit in the
// middle word's line and lengthen it; the block mark sends it elsewhere.
TEST(LayOutWords, MiddleWordIsClosedOffAtBothEnds) {
    struct Case {
        const char* name;
        int rows;
        int cols;
        Words words;
        std::vector<std::string> grid;
    };
    const Case cases[] = {
        // HK would go down through the K of FKL with its H just after ABCDE.
        {"after the last letter, across",
         7,
         9,
         {"ABCDE", "EFGH", "FKL", "HK"},
         {"*********", "*********", "*********", "**ABCDE**", "******FKL", "******G**",
          "******HK*"}},
        // ABCDE is too long for four columns and goes down; HK would go across through the
        // K of LKF with its H just above the A.
        {"before the first letter, down",
         9,
         4,
         {"ABCDE", "AFGH", "LKF", "HK"},
         {"****", "****", "*L**", "*K**", "AFGH", "B**K", "C***", "D***", "E***"}},
        // From the first column to the last: no cell before it, the one after is hidden.
        {"filling the only row", 1, 3, {"ABC"}, {"ABC"}},
    };
    for (const Case& c : cases) {
        Layout layout;
        ASSERT_EQ(layout.LayOutWords(c.rows, c.cols, c.words), 0) << c.name;
        EXPECT_EQ(layout.placed(), static_cast<int>(c.words.size())) << c.name;
        EXPECT_EQ(Lines(layout), c.grid) << c.name;
        EXPECT_EQ(FirstWordNotStandingAlone(layout, c.words), "") << c.name;
    }
}

TEST(LayOutWords, UnplaceableWordAlternatesWithTheLongestAsAnchor) {
    const Words words = {"HELLO", "WORLD", "QQQ"};
    Layout layout;
    ASSERT_EQ(layout.LayOutWords(24, 24, words), 0);
    EXPECT_EQ(layout.passCount(), 6);
    EXPECT_EQ(layout.placed(), 1);
    // The column added after the last failed pass holds only block marks.
    EXPECT_EQ(layout.cols(), 30);
    std::vector<std::string> expected = Blocked(24, 30);
    expected[12].replace(13, 3, "QQQ");
    EXPECT_EQ(Lines(layout), expected);
}

TEST(LayOutWords, GrowthIsCappedAt38Columns) {
    struct Case {
        int cols;
        int finalCols;
    };
    // Requests above the cap drop to it after the first failed pass.
    const Case cases[] = {{35, 38}, {38, 38}, {40, 38}, {79, 38}};
    for (const Case& c : cases) {
        Layout layout;
        ASSERT_EQ(layout.LayOutWords(24, c.cols, Words{"HELLO", "WORLD", "QQQ"}), 0);
        EXPECT_EQ(layout.cols(), c.finalCols) << c.cols;
        EXPECT_EQ(layout.Text().size(), static_cast<std::size_t>(24 * c.finalCols));
    }
}

TEST(LayOutWords, WordTooLongForTheGridIsNeverPlaced) {
    const std::string longest(40, 'A');
    Layout layout;
    ASSERT_EQ(layout.LayOutWords(24, 24, Words{longest, "CAT"}), 0);
    EXPECT_EQ(layout.placed(), 0);
    EXPECT_EQ(layout.cols(), 29);
    EXPECT_EQ(Lines(layout), Blocked(24, 29));
}

TEST(LayOutWords, AnchorGoesDownWhenItDoesNotFitAcross) {
    Layout layout;
    ASSERT_EQ(layout.LayOutWords(5, 2, Words{"ABC"}), 0);
    EXPECT_EQ(Lines(layout), (std::vector<std::string>{"**", "**", "A*", "B*", "C*"}));
}

// Runs that touch an edge: a run starting in row or column 0 has no cell before it, and a
// run ending on the last row or column puts its closing mark into the hidden one.
TEST(LayOutWords, RunsAtTheEdgesMarkOnlyCellsInsideTheWorkingGrid) {
    struct Case {
        const char* name;
        int rows;
        int cols;
        Words words;
        std::vector<std::string> grid;
        int hiddenRow; // a cell of the hidden row or column that must hold a block mark
        int hiddenCol;
    };
    const Case cases[] = {
        {"down from row 0 to the last row", 2, 5, {"ABC", "XB"}, {"**X**", "*ABC*"}, 2, 2},
        {"across from column 0 to the last column",
         5,
         2,
         {"ABC", "BX"},
         {"**", "**", "A*", "BX", "C*"},
         3,
         2},
    };
    for (const Case& c : cases) {
        Layout layout;
        ASSERT_EQ(layout.LayOutWords(c.rows, c.cols, c.words), 0) << c.name;
        EXPECT_EQ(layout.placed(), 2) << c.name;
        EXPECT_EQ(Lines(layout), c.grid) << c.name;
        EXPECT_EQ(layout.cell(c.hiddenRow, c.hiddenCol), kBlockMark) << c.name;
    }
}

// PQ first meets LPQ at P, where its end cell holds the R of NRS. That ends the attempt
// for the pair, although crossing at Q would fit; with no other partner PQ waits, becomes
// the anchor of the next pass, and the two layouts alternate until the passes run out.
TEST(LayOutWords, BlockedEndGivesUpOnThePairOfWords) {
    const Words words = {"KLMNO", "LPQ", "NRS", "PQ"};
    Layout layout;
    ASSERT_EQ(layout.LayOutWords(9, 9, words), 0);
    EXPECT_EQ(layout.passCount(), 7);
    EXPECT_EQ(layout.placed(), 3);
    EXPECT_EQ(layout.cols(), 16);
    EXPECT_EQ(SlotOf(layout, words, "PQ").row, -1);
}

TEST(LayOutWords, EmptyWordIsNeverPlacedNorCounted) {
    struct Case {
        Words words;
        int placed;
    };
    // The empty word becomes the anchor of every other pass; its passes place nothing.
    const Case cases[] = {
        {{"CAT", "", "CAT"}, 0},
        {{"ACT", "", "CAT", "TAC"}, 3},
        {{""}, 0},
    };
    for (const Case& c : cases) {
        Layout layout;
        ASSERT_EQ(layout.LayOutWords(24, 24, c.words), 0);
        EXPECT_EQ(layout.placed(), c.placed) << c.words.size();
        EXPECT_EQ(layout.Text().find_first_not_of("ACT*"), std::string::npos);
    }
}

TEST(LayOutWords, LaterCallIsNotAffectedByAnEarlierOne) {
    const Words wide = {"HELLO", "WORLD", "QQQ"};
    const Words narrow = {"CAT", "DOG", "TIGER", "GOAT", "ELEPHANT"};
    Layout fresh;
    ASSERT_EQ(fresh.LayOutWords(24, 24, narrow), 0);
    Layout reused;
    ASSERT_EQ(reused.LayOutWords(24, 79, wide), 0);
    ASSERT_EQ(reused.LayOutWords(24, 24, narrow), 0);
    EXPECT_EQ(reused.Text(), fresh.Text());
    EXPECT_EQ(reused.placed(), fresh.placed());
}

TEST(LayOutWords, RefusesSizesOutsideTheWorkingGrid) {
    struct Case {
        int rows;
        int cols;
    };
    const Case cases[] = {{0, 24}, {25, 24}, {24, 0}, {24, 80}, {-1, -1}};
    for (const Case& c : cases) {
        Layout layout;
        EXPECT_EQ(layout.LayOutWords(c.rows, c.cols, Words{"CAT"}), 1) << c.rows << "x" << c.cols;
    }
}

} // namespace
} // namespace tessary
