// Feeds arbitrary sizes and word lists to GridGen::Grid: nothing may crash, and a grid that
// comes back must match the size the object reports and hold only letters and block marks.

#include <tessary/gridgen.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // Sizes a little beyond the limits on both sides, so refusals are exercised too.
    const auto rows = static_cast<std::int32_t>(static_cast<std::int8_t>(data[0]) % 30);
    const auto cols = static_cast<std::int32_t>(data[1] % 90);
    const std::string_view list(reinterpret_cast<const char*>(data + 2), size - 2);

    tessary::GridGen generator;
    std::string grid;
    if (generator.Grid(rows, cols, list, grid) != tessary::Status::Ok || grid.empty()) {
        return 0;
    }
    const auto cells =
        static_cast<std::size_t>(generator.Rows()) * static_cast<std::size_t>(generator.Cols());
    if (grid.size() != cells || generator.WordCount() < 0) {
        std::abort();
    }
    for (const char cell : grid) {
        if (cell != '*' && list.find(cell) == std::string_view::npos) {
            std::abort();
        }
    }
    return 0;
}
