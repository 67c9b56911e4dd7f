// Feeds arbitrary sizes and word lists to GridGen::Grid, loose and clean: nothing may crash, and a
// grid that comes back must match the size the object reports and hold only letters and block
// marks.

#include <tessary/gridgen.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void CheckGrid(const tessary::GridGen& generator, tessary::Status status, const std::string& grid,
               std::string_view list) {
    if (status != tessary::Status::Ok || grid.empty()) {
        return;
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // Sizes a little beyond the limits on both sides, so refusals are exercised too.
    const auto rows = static_cast<std::int32_t>(static_cast<std::int8_t>(data[0]) % 30);
    const auto cols = static_cast<std::int32_t>(data[1] % 90);
    const std::string_view list(reinterpret_cast<const char*>(data + 2), size - 2);

    // Both ways words may meet, each on its own object and on one reused as the program
    // reuses it.
    tessary::GridGen reused;
    for (const tessary::Crossings crossings :
         {tessary::Crossings::Loose, tessary::Crossings::Clean}) {
        tessary::GridGen generator;
        std::string grid;
        CheckGrid(generator, generator.Grid(rows, cols, list, grid, crossings), grid, list);
        grid.clear();
        CheckGrid(reused, reused.Grid(rows, cols, list, grid, crossings), grid, list);
    }
    return 0;
}
