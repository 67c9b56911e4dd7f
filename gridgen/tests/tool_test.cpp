// Runs the built tessary tool as a user would and checks what it prints.

#include <tessary/gridgen.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument) {
        if (c == '\'') {
            quoted.append("'\\''");
        } else {
            quoted.push_back(c);
        }
    }
    quoted.push_back('\'');
    return quoted;
}

std::string Slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Outcome RunTool(const std::vector<std::string>& arguments) {
    // A file of its own: the tests run as separate processes side by side.
    std::string errPath = testing::TempDir() + "tessary_tool_stderr_XXXXXX";
    const int errFile = mkstemp(errPath.data());
    if (errFile < 0) {
        return {-1, "", "no temporary file"};
    }
    close(errFile);
    std::string command = TESSARY_TOOL_PATH;
    for (const std::string& argument : arguments) {
        command.append(" ").append(Quote(argument));
    }
    command.append(" 2>").append(Quote(errPath));
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, "", "popen failed"};
    }
    std::string out;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, count);
    }
    const int status = pclose(pipe);
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, Slurp(errPath)};
    std::remove(errPath.c_str());
    return outcome;
}

TEST(Tool, PrintsTheSizeLineAndTheGridRows) {
    const std::string list = "HELLO WORLD QQQ";
    tessary::GridGen generator;
    std::string grid;
    ASSERT_EQ(generator.Grid(24, 24, list, grid), tessary::Status::Ok);
    std::string expected = "24 30 1\n";
    for (int row = 0; row < 24; ++row) {
        expected += grid.substr(static_cast<std::size_t>(row * 30), 30) + "\n";
    }

    const Outcome outcome = RunTool({"24", "24", list});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, expected);
    EXPECT_EQ(outcome.err, "");
}

TEST(Tool, CleanPrintsTheCleanLayout) {
    const std::string list = "CAT DOG TIGER GOAT ELEPHANT";
    tessary::GridGen generator;
    std::string grid;
    std::string loose;
    ASSERT_EQ(generator.Grid(24, 24, list, loose), tessary::Status::Ok);
    ASSERT_EQ(generator.Grid(24, 24, list, grid, tessary::Crossings::Clean), tessary::Status::Ok);
    ASSERT_NE(grid, loose);
    const int cols = generator.Cols();
    std::string expected = "24 " + std::to_string(cols) + " 5\n";
    for (int row = 0; row < 24; ++row) {
        expected +=
            grid.substr(static_cast<std::size_t>(row * cols), static_cast<std::size_t>(cols)) +
            "\n";
    }

    const Outcome outcome = RunTool({"--clean", "24", "24", list});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, expected);
    EXPECT_EQ(RunTool({"--clean", "24", list}).exitCode, 2);
}

TEST(Tool, ListWithoutWordsPrintsOnlyTheSizeLine) {
    const Outcome outcome = RunTool({"10", "12", "  "});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, "10 12 0\n");
}

TEST(Tool, HelpExplainsTheUsage) {
    const Outcome outcome = RunTool({"--help"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_NE(outcome.out.find("tessary ROWS COLS \"WORD LIST\""), std::string::npos);
    EXPECT_NE(outcome.out.find("Rows Cols WordCount"), std::string::npos);
}

TEST(Tool, BadInputIsReportedOnStandardError) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {{"25", "24", "CAT"}, 1, "rows"},
        {{"24", "0", "CAT"}, 1, "columns"},
        {{"x", "24", "CAT"}, 1, "ROWS"},
        {{"24", "24x", "CAT"}, 1, "COLS"},
        {{"99999999999", "24", "CAT"}, 1, "ROWS"},
        {{"24", "24"}, 2, "Usage"},
        {{}, 2, "Usage"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunTool(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.message;
        EXPECT_EQ(outcome.out, "") << c.message;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
}

} // namespace
