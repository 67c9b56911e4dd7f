#include <tessary/gridgen.h>

#include "layout.h"
#include "layout_limits.h"
#include "word_list.h"

#include <string_view>
#include <vector>

namespace tessary {

struct GridGen::Impl {
    Layout layout;
    std::vector<std::string_view> words; // kept to reuse its memory between calls
    std::string grid;                    // the last grid handed out
    std::int32_t wordCount = 0;
    std::int32_t cols = 0;
    std::int32_t rows = 0;
};

GridGen::GridGen() : impl_(std::make_unique<Impl>()) {}

GridGen::~GridGen() = default;

Status GridGen::Grid(std::int32_t rows, std::int32_t cols, std::string_view wordList,
                     std::string& grid) {
    return Grid(rows, cols, wordList, grid, Crossings::Loose);
}

Status GridGen::Grid(std::int32_t rows, std::int32_t cols, std::string_view wordList,
                     std::string& grid, Crossings crossings) {
    if (rows < 1 || rows > (crossings == Crossings::Clean ? kMaxCleanRows : kMaxRows)) {
        return Status::RowsOutOfRange;
    }
    if (cols < 1 || cols > kMaxCols) {
        return Status::ColsOutOfRange;
    }
    if (!SplitWordList(wordList, kMaxWords, impl_->words)) {
        return Status::TooManyWords;
    }
    impl_->rows = rows;
    impl_->cols = cols;
    if (impl_->words.empty()) {
        return Status::Ok;
    }
    Layout& layout = impl_->layout;
    layout.LayOutWords(rows, cols, impl_->words, crossings == Crossings::Clean);
    impl_->words.clear(); // the views point into the caller's text
    impl_->cols = layout.cols();
    impl_->rows = layout.rows();
    impl_->wordCount = layout.placed();
    impl_->grid = layout.Text();
    grid = impl_->grid;
    return Status::Ok;
}

Status GridGen::Generate(std::int32_t rows, std::int32_t cols, std::string_view wordList,
                         std::string& grid) {
    return Grid(rows, cols, wordList, grid);
}

std::int32_t GridGen::Rows() const {
    return impl_->rows;
}
void GridGen::Rows(std::int32_t value) {
    impl_->rows = value;
}
std::int32_t GridGen::Cols() const {
    return impl_->cols;
}
void GridGen::Cols(std::int32_t value) {
    impl_->cols = value;
}
std::int32_t GridGen::WordCount() const {
    return impl_->wordCount;
}
void GridGen::WordCount(std::int32_t value) {
    impl_->wordCount = value;
}

} // namespace tessary
