#include <tessary/gridgen.h>
#include <tessary/tessary.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Handle = std::unique_ptr<tessary_gridgen, decltype(&tessary_destroy)>;

Handle Create() {
    return Handle(tessary_create(), &tessary_destroy);
}

TEST(CInterface, GivesTheSameGridAsTheClass) {
    tessary::GridGen generator;
    std::string expected;
    ASSERT_EQ(generator.Grid(24, 24, "HELLO WORLD QQQ", expected), tessary::Status::Ok);

    const Handle handle = Create();
    ASSERT_NE(handle, nullptr);
    char* grid = nullptr;
    ASSERT_EQ(tessary_grid(handle.get(), 24, 24, "HELLO WORLD QQQ", &grid), TESSARY_OK);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(std::string(grid), expected);
    EXPECT_EQ(tessary_rows(handle.get()), generator.Rows());
    EXPECT_EQ(tessary_cols(handle.get()), generator.Cols());
    EXPECT_EQ(tessary_word_count(handle.get()), generator.WordCount());
    tessary_free_string(grid);
}

// Flags 0 is the plain call; the clean flag gives the class's clean layout; a flag the
// library does not know is refused rather than ignored.
TEST(CInterface, GridWithFlagsChoosesHowWordsMeet) {
    const char* list = "CAT DOG TIGER GOAT ELEPHANT";
    tessary::GridGen generator;
    std::string loose;
    std::string clean;
    ASSERT_EQ(generator.Grid(24, 24, list, loose), tessary::Status::Ok);
    ASSERT_EQ(generator.Grid(24, 24, list, clean, tessary::Crossings::Clean), tessary::Status::Ok);
    ASSERT_NE(loose, clean);

    const Handle handle = Create();
    const auto gridWith = [&](uint32_t flags, tessary_status expected) {
        char* grid = nullptr;
        EXPECT_EQ(tessary_grid_with(handle.get(), 24, 24, list, flags, &grid), expected);
        std::string text = grid != nullptr ? grid : "";
        tessary_free_string(grid);
        return text;
    };
    EXPECT_EQ(gridWith(0, TESSARY_OK), loose);
    EXPECT_EQ(gridWith(TESSARY_CLEAN_CROSSINGS, TESSARY_OK), clean);
    EXPECT_EQ(tessary_word_count(handle.get()), 5);
    EXPECT_EQ(gridWith(2, TESSARY_INVALID_ARGUMENT), "");
    EXPECT_EQ(gridWith(TESSARY_CLEAN_CROSSINGS | 0x80000000u, TESSARY_INVALID_ARGUMENT), "");
    EXPECT_EQ(tessary_word_count(handle.get()), 5);
}

TEST(CInterface, ListWithoutWordsGivesNoGrid) {
    const Handle handle = Create();
    char* grid = nullptr;
    EXPECT_EQ(tessary_grid(handle.get(), 12, 13, " \t ", &grid), TESSARY_OK);
    EXPECT_EQ(grid, nullptr);
    EXPECT_EQ(tessary_rows(handle.get()), 12);
    EXPECT_EQ(tessary_cols(handle.get()), 13);
    EXPECT_EQ(tessary_word_count(handle.get()), 0);
}

TEST(CInterface, RefusesBadRequestsWithAStatus) {
    const Handle handle = Create();
    char placeholder = 'x';
    struct Case {
        tessary_gridgen* generator;
        int rows;
        int cols;
        const char* list;
        bool withOut;
        tessary_status status;
    };
    const Case cases[] = {
        {handle.get(), 25, 24, "CAT", true, TESSARY_ROWS_OUT_OF_RANGE},
        {handle.get(), 24, 80, "CAT", true, TESSARY_COLS_OUT_OF_RANGE},
        {nullptr, 24, 24, "CAT", true, TESSARY_INVALID_ARGUMENT},
        {handle.get(), 24, 24, nullptr, true, TESSARY_INVALID_ARGUMENT},
        {handle.get(), 24, 24, "CAT", false, TESSARY_INVALID_ARGUMENT},
    };
    for (const Case& c : cases) {
        char* grid = &placeholder;
        EXPECT_EQ(tessary_grid(c.generator, c.rows, c.cols, c.list, c.withOut ? &grid : nullptr),
                  c.status);
        EXPECT_EQ(grid, c.withOut ? nullptr : &placeholder);
        EXPECT_STRNE(tessary_status_message(c.status), tessary_status_message(TESSARY_OK));
    }
    EXPECT_EQ(tessary_rows(handle.get()), 0);
    EXPECT_EQ(tessary_rows(nullptr), 0);
    EXPECT_EQ(tessary_cols(nullptr), 0);
    EXPECT_EQ(tessary_word_count(nullptr), 0);
    tessary_destroy(nullptr);
    tessary_free_string(nullptr);
}

} // namespace
