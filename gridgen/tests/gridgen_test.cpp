#include <tessary/gridgen.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace tessary {
namespace {

constexpr const char* kAnimals = "CAT DOG TIGER GOAT ELEPHANT";

struct Result {
    Status status;
    std::string grid;
    std::int32_t rows;
    std::int32_t cols;
    std::int32_t wordCount;

    bool operator==(const Result&) const = default;
};

Result Lay(GridGen& generator, std::int32_t rows, std::int32_t cols, std::string_view list,
           std::string grid = "untouched") {
    const Status status = generator.Grid(rows, cols, list, grid);
    return {status, grid, generator.Rows(), generator.Cols(), generator.WordCount()};
}

Result Lay(std::int32_t rows, std::int32_t cols, std::string_view list) {
    GridGen generator;
    return Lay(generator, rows, cols, list);
}

std::string Row(const Result& result, int row) {
    return result.grid.substr(static_cast<std::size_t>(row * result.cols),
                              static_cast<std::size_t>(result.cols));
}

TEST(GridGen, StartsEmpty) {
    const GridGen generator;
    EXPECT_EQ(generator.Rows(), 0);
    EXPECT_EQ(generator.Cols(), 0);
    EXPECT_EQ(generator.WordCount(), 0);
}

TEST(GridGen, ReportsTheSizeAndCountOfTheGrid) {
    const Result animals = Lay(24, 24, kAnimals);
    EXPECT_EQ(animals.status, Status::Ok);
    EXPECT_EQ(animals.rows, 24);
    EXPECT_EQ(animals.cols, 24);
    EXPECT_EQ(animals.wordCount, 5);
    EXPECT_EQ(Row(animals, 12), "********ELEPHANT**C*****");
    EXPECT_EQ(Row(animals, 14), "***************GOAT*****");
}

// Surrounding blanks are trimmed; CAT and DOG share no letter, so they take turns as the
// only word and the fifth and last pass, one column wider each time, holds CAT.
TEST(GridGen, TrimsTheListAndWidensTheGridWhenWordsDoNotFit) {
    const Result result = Lay(24, 24, " CAT DOG ");
    EXPECT_EQ(result.status, Status::Ok);
    EXPECT_EQ(result.wordCount, 1);
    EXPECT_EQ(result.rows, 24);
    EXPECT_EQ(result.cols, 29);
    ASSERT_EQ(result.grid.size(), 24u * 29u);
    EXPECT_EQ(Row(result, 12), std::string(13, '*') + "CAT" + std::string(13, '*'));
    EXPECT_EQ(Lay(24, 24, "\t\r\n\v\fCAT DOG\f\v\n\r\t"), result);
}

TEST(GridGen, ListWithoutWordsWritesNoGrid) {
    for (const char* list : {"", " ", "\t\r\n\v\f "}) {
        GridGen generator;
        ASSERT_EQ(Lay(generator, 24, 24, kAnimals).wordCount, 5);
        const Result result = Lay(generator, 10, 12, list);
        EXPECT_EQ(result.status, Status::Ok);
        EXPECT_EQ(result.grid, "untouched");
        EXPECT_EQ(result.rows, 10);
        EXPECT_EQ(result.cols, 12);
        EXPECT_EQ(result.wordCount, 5);
    }
}

TEST(GridGen, GenerateAndGridAgree) {
    for (const char* list : {kAnimals, "HELLO WORLD QQQ", " CAT DOG "}) {
        GridGen byGrid;
        GridGen byGenerate;
        const Result grid = Lay(byGrid, 24, 24, list);
        std::string text = "untouched";
        const Status status = byGenerate.Generate(24, 24, list, text);
        const Result generate = {status, text, byGenerate.Rows(), byGenerate.Cols(),
                                 byGenerate.WordCount()};
        EXPECT_EQ(generate, grid) << list;
    }
}

TEST(GridGen, PutValuesAreStoredButDoNotSteerTheLayout) {
    GridGen generator;
    generator.Rows(7);
    generator.Cols(30);
    generator.WordCount(99);
    EXPECT_EQ(generator.Rows(), 7);
    EXPECT_EQ(generator.Cols(), 30);
    EXPECT_EQ(generator.WordCount(), 99);
    EXPECT_EQ(Lay(generator, 24, 24, kAnimals), Lay(24, 24, kAnimals));
}

TEST(GridGen, EmptyWordsAreNeverPlaced) {
    struct Case {
        const char* list;
        std::int32_t wordCount;
    };
    // Every other pass starts from the empty word and places nothing, so the count
    // depends on whether the number of passes is odd.
    const Case cases[] = {{"ACT  CAT TAC", 3}, {"CAT  CAT", 0}, {"CAT   CAT", 2}};
    for (const Case& c : cases) {
        const Result result = Lay(24, 24, c.list);
        EXPECT_EQ(result.status, Status::Ok) << c.list;
        EXPECT_EQ(result.wordCount, c.wordCount) << c.list;
    }
}

TEST(GridGen, WordsAreLaidOutByteForByte) {
    const Result result = Lay(24, 24, "\xC9T\xC9 \x01\xC9\x01");
    EXPECT_EQ(result.wordCount, 2);
    EXPECT_EQ(Row(result, 11), std::string(11, '*') + "\x01" + std::string(12, '*'));
    EXPECT_EQ(Row(result, 12), std::string(11, '*') + "\xC9T\xC9" + std::string(10, '*'));
    EXPECT_EQ(Row(result, 13), std::string(11, '*') + "\x01" + std::string(12, '*'));

    // Bytes that look like block marks or string ends are letters like any other.
    const std::string marks = std::string("A*B ** *", 8) + '\0' + "Q";
    const Result odd = Lay(24, 24, marks);
    EXPECT_EQ(odd.status, Status::Ok);
    EXPECT_EQ(odd.grid.size(), static_cast<std::size_t>(odd.rows * odd.cols));
}

std::string ManyWords(int count) {
    std::string list = "ELEPHANT";
    for (int i = 1; i < count; ++i) {
        list += " CAT";
    }
    return list;
}

TEST(GridGen, ChecksTheLimitsBeforeTouchingAnything) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::string thousand = ManyWords(1000);
    const std::string tooMany = ManyWords(1001);
    struct Case {
        std::int32_t rows;
        std::int32_t cols;
        const std::string& list;
        Status status;
    };
    const std::string animals = kAnimals;
    const Case cases[] = {
        {1, 1, animals, Status::Ok},
        {24, 79, animals, Status::Ok},
        {24, 24, thousand, Status::Ok},
        {0, 24, animals, Status::RowsOutOfRange},
        {25, 24, animals, Status::RowsOutOfRange},
        {kMin, 24, animals, Status::RowsOutOfRange},
        {kMax, 24, animals, Status::RowsOutOfRange},
        {24, 0, animals, Status::ColsOutOfRange},
        {24, 80, animals, Status::ColsOutOfRange},
        {24, kMin, animals, Status::ColsOutOfRange},
        {24, 24, tooMany, Status::TooManyWords},
    };
    for (const Case& c : cases) {
        GridGen generator;
        const Result before = Lay(generator, 3, 3, "AB");
        const Result result = Lay(generator, c.rows, c.cols, c.list);
        EXPECT_EQ(result.status, c.status) << c.rows << "x" << c.cols;
        if (c.status == Status::Ok) {
            EXPECT_EQ(result.grid.size(), static_cast<std::size_t>(result.rows * result.cols));
        } else {
            EXPECT_EQ(result.grid, "untouched");
            EXPECT_EQ(result.rows, before.rows);
            EXPECT_EQ(result.cols, before.cols);
            EXPECT_EQ(result.wordCount, before.wordCount);
            EXPECT_STRNE(StatusMessage(c.status), StatusMessage(Status::Ok));
        }
    }
}

// Each object has its own working grid: layouts on two threads at once must give what
// they give one after the other.
TEST(GridGen, ObjectsOnTwoThreadsDoNotDisturbEachOther) {
    const std::vector<std::string> lists = {kAnimals, "HELLO WORLD QQQ", " CAT DOG ",
                                            "ALPHA BRAVO CHARLIE DELTA ECHO FOXTROT GOLF"};
    std::vector<Result> expected;
    for (const std::string& list : lists) {
        expected.push_back(Lay(24, 24, list));
    }
    const auto work = [&](std::size_t offset, std::vector<Result>& results) {
        GridGen generator;
        for (int round = 0; round < 200; ++round) {
            const std::size_t index = (static_cast<std::size_t>(round) + offset) % lists.size();
            results.push_back(Lay(generator, 24, 24, lists[index]));
        }
    };
    std::vector<Result> first;
    std::vector<Result> second;
    std::thread a(work, 0, std::ref(first));
    std::thread b(work, 1, std::ref(second));
    a.join();
    b.join();
    for (std::size_t round = 0; round < first.size(); ++round) {
        ASSERT_EQ(first[round], expected[round % lists.size()]) << round;
        ASSERT_EQ(second[round], expected[(round + 1) % lists.size()]) << round;
    }
}

} // namespace
// A clean layout may be taller than the original one: up to every row of the working grid.
TEST(GridGen, ACleanLayoutTakesUpTo31Rows) {
    GridGen generator;
    std::string grid;
    EXPECT_EQ(generator.Grid(31, 40, kAnimals, grid, Crossings::Clean), Status::Ok);
    EXPECT_EQ(generator.Rows(), 31);
    EXPECT_EQ(grid.size(), static_cast<std::size_t>(31 * generator.Cols()));
    EXPECT_EQ(generator.Grid(32, 40, kAnimals, grid, Crossings::Clean), Status::RowsOutOfRange);
    EXPECT_EQ(generator.Grid(25, 24, kAnimals, grid, Crossings::Loose), Status::RowsOutOfRange);
    EXPECT_EQ(generator.Rows(), 31);
}

} // namespace tessary
