// Layout speed for a full word list: 101 words rarely fit 24 rows, so a call usually runs
// all of its passes, and the generation driver makes forty such calls in a row.

#include <tessary/gridgen.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// 101 words of 3 to 12 letters, fixed so that runs compare.
constexpr std::array<std::string_view, 101> kWords = {
    "CAT",          "DOG",         "OWL",        "ELK",       "YAK",        "EMU",
    "APE",          "BEE",         "ANT",        "FOX",       "BEAR",       "LION",
    "WOLF",         "DEER",        "GOAT",       "MOLE",      "SEAL",       "TOAD",
    "CRAB",         "HAWK",        "SWAN",       "LYNX",      "TIGER",      "ZEBRA",
    "HORSE",        "SHEEP",       "MOUSE",      "OTTER",     "EAGLE",      "SNAKE",
    "CAMEL",        "LLAMA",       "BISON",      "HERON",     "RAVEN",      "GECKO",
    "RABBIT",       "BADGER",      "FALCON",     "TURTLE",    "DONKEY",     "WALRUS",
    "JAGUAR",       "COUGAR",      "BEAVER",     "PARROT",    "LIZARD",     "SALMON",
    "GIRAFFE",      "HAMSTER",     "PENGUIN",    "DOLPHIN",   "LEOPARD",    "OSTRICH",
    "PANTHER",      "PELICAN",     "SQUIRREL",   "ELEPHANT",  "KANGAROO",   "FLAMINGO",
    "ANTELOPE",     "HEDGEHOG",    "PORCUPINE",  "CROCODILE", "ALLIGATOR",  "BUTTERFLY",
    "CHAMELEON",    "WOODPECKER",  "RHINOCEROS", "ARMADILLO", "SALAMANDER", "GRASSHOPPER",
    "HIPPOPOTAMUS", "CATERPILLAR", "CHIMPANZEE", "TARANTULA", "JELLYFISH",  "MOCKINGBIRD",
    "NIGHTINGALE",  "HUMMINGBIRD", "STARFISH",   "SEAHORSE",  "MEERKAT",    "WARTHOG",
    "MONGOOSE",     "OCELOT",      "IGUANA",     "GAZELLE",   "BUFFALO",    "MACKEREL",
    "SPARROW",      "LOBSTER",     "OCTOPUS",    "SCORPION",  "VULTURE",    "CARDINAL",
    "BLUEBIRD",     "PLATYPUS",    "WOLVERINE",  "BARRACUDA", "ANTEATER",
};

std::string Join(const std::vector<std::string_view>& words) {
    std::string list;
    for (const std::string_view word : words) {
        list += ' ';
        list += word;
    }
    return list;
}

// Shuffled orders, the same on every run.
std::vector<std::string> ShuffledLists(int count) {
    std::mt19937 random(20240601);
    std::vector<std::string_view> words(kWords.begin(), kWords.end());
    std::vector<std::string> lists;
    for (int i = 0; i < count; ++i) {
        std::shuffle(words.begin(), words.end(), random);
        lists.push_back(Join(words));
    }
    return lists;
}

void OneLayout(benchmark::State& state) {
    const std::string list = ShuffledLists(1).front();
    tessary::GridGen generator;
    std::string grid;
    for (auto _ : state) {
        generator.Grid(24, 24, list, grid);
        benchmark::DoNotOptimize(grid.data());
    }
    state.counters["words_placed"] = generator.WordCount();
}
BENCHMARK(OneLayout)->Unit(benchmark::kMillisecond);

void TwentyShuffledLayouts(benchmark::State& state) {
    const std::vector<std::string> lists = ShuffledLists(20);
    tessary::GridGen generator;
    std::string grid;
    for (auto _ : state) {
        for (const std::string& list : lists) {
            generator.Grid(24, 24, list, grid);
            benchmark::DoNotOptimize(grid.data());
        }
    }
}
BENCHMARK(TwentyShuffledLayouts)->Unit(benchmark::kMillisecond);

// The same lists laid out cleanly, in 24 x 24 and in the tall grid the program gives long
// lists.
void TwentyShuffledCleanLayouts(benchmark::State& state) {
    const std::vector<std::string> lists = ShuffledLists(20);
    const auto rows = static_cast<std::int32_t>(state.range(0));
    const auto cols = static_cast<std::int32_t>(state.range(1));
    tessary::GridGen generator;
    std::string grid;
    std::int64_t placed = 0;
    for (auto _ : state) {
        placed = 0;
        for (const std::string& list : lists) {
            generator.Grid(rows, cols, list, grid, tessary::Crossings::Clean);
            placed += generator.WordCount();
            benchmark::DoNotOptimize(grid.data());
        }
    }
    state.counters["words_placed_per_layout"] = static_cast<double>(placed) / 20.0;
}
BENCHMARK(TwentyShuffledCleanLayouts)
    ->Args({24, 24})
    ->Args({31, 40})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
