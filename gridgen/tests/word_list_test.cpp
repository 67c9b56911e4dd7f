#include "word_list.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tessary {
namespace {

using Words = std::vector<std::string_view>;

TEST(SplitWordList, TrimsWhiteSpaceAndSplitsAtEverySpace) {
    struct Case {
        std::string_view text;
        Words words;
    };
    const Case cases[] = {
        {"CAT DOG", {"CAT", "DOG"}},
        {" CAT DOG ", {"CAT", "DOG"}},
        {"\t\r\n\v\f CAT\f\v\n\r\t", {"CAT"}},
        {"CAT  DOG", {"CAT", "", "DOG"}},
        {"CAT\tDOG", {"CAT\tDOG"}},
        {"", {}},
        {" \t\r\n\v\f", {}},
        {std::string_view("A\0B C", 5), {std::string_view("A\0B", 3), "C"}},
    };
    for (const Case& c : cases) {
        Words words = {"left over"};
        EXPECT_TRUE(SplitWordList(c.text, 1000, words)) << c.text;
        EXPECT_EQ(words, c.words) << c.text;
    }
}

TEST(SplitWordList, RefusesMoreWordsThanTheLimit) {
    Words words = {"kept"};
    EXPECT_TRUE(SplitWordList("A B C", 3, words));
    EXPECT_EQ(words.size(), 3u);

    words = {"kept"};
    EXPECT_FALSE(SplitWordList("A B C D", 3, words));
    EXPECT_FALSE(SplitWordList("A    B", 3, words));
    EXPECT_EQ(words, Words{"kept"});
}

} // namespace
} // namespace tessary
