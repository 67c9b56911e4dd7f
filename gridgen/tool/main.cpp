// tessary: lays a word list out as a crossword grid and prints it.

#include <tessary/gridgen.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage = "Usage: tessary ROWS COLS \"WORD LIST\"\n"
                               "       tessary --clean ROWS COLS \"WORD LIST\"\n";

constexpr const char* kHelp =
    "\n"
    "Lays the words of WORD LIST out as a crossword: the longest word across the middle,\n"
    "every other word crossing a word already placed. Words are separated by single\n"
    "spaces and used byte for byte; white space around the list is ignored.\n"
    "\n"
    "With --clean, words meet only where they cross: no letter sits beside a letter of\n"
    "another word except at their crossing and no word runs on into another, so every\n"
    "run of two or more letters in the grid is a word of the list.\n"
    "\n"
    "ROWS is 1 to 24 (31 with --clean) and COLS 1 to 79; the list holds at most 1000 words. When "
    "the words\n"
    "do not all fit, the grid grows by one column per attempt, up to 38 columns, and the\n"
    "words that still do not fit are left out.\n"
    "\n"
    "Output: one line \"Rows Cols WordCount\" (the final size and the number of words\n"
    "placed), then the grid as Rows lines of Cols characters, each a letter or '*'.\n"
    "A list without words prints the first line alone.\n"
    "\n"
    "Exit status: 0 on success; 1 when a size or the list is refused or the grid cannot be\n"
    "written; 2 for wrong usage.\n";

std::optional<std::int32_t> ParseNumber(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "tessary: %s\n", message.c_str());
    return code;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return 0;
    }
    const bool clean = argc > 1 && std::string_view(argv[1]) == "--clean";
    if (clean) {
        --argc;
        ++argv;
    }
    if (argc != 4) {
        std::fputs(kUsage, stderr);
        return Fail(kExitUsage, "expected three arguments; see tessary --help");
    }
    const std::optional<std::int32_t> rows = ParseNumber(argv[1]);
    if (!rows) {
        return Fail(kExitBadInput, std::string("ROWS is not a whole number: ") + argv[1]);
    }
    const std::optional<std::int32_t> cols = ParseNumber(argv[2]);
    if (!cols) {
        return Fail(kExitBadInput, std::string("COLS is not a whole number: ") + argv[2]);
    }

    tessary::GridGen generator;
    std::string grid;
    const tessary::Status status = generator.Grid(
        *rows, *cols, argv[3], grid, clean ? tessary::Crossings::Clean : tessary::Crossings::Loose);
    if (status != tessary::Status::Ok) {
        return Fail(kExitBadInput, tessary::StatusMessage(status));
    }
    const std::int32_t finalRows = generator.Rows();
    const std::int32_t finalCols = generator.Cols();
    std::printf("%d %d %d\n", static_cast<int>(finalRows), static_cast<int>(finalCols),
                static_cast<int>(generator.WordCount()));
    if (!grid.empty()) {
        for (std::int32_t row = 0; row < finalRows; ++row) {
            std::fwrite(grid.data() + static_cast<std::size_t>(row) * finalCols, 1,
                        static_cast<std::size_t>(finalCols), stdout);
            std::fputc('\n', stdout);
        }
    }
    return std::fflush(stdout) == 0 ? 0 : Fail(kExitBadInput, "could not write the grid");
}
