#include "model/GridModel.h"

#include "model/SquareText.h"

#include <algorithm>

namespace quillory {

GridModel::GridModel(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("MSFlexGridQLW"));
}

bool GridModel::inGrid(int row, int col) const {
    return row >= 0 && row < rows() && col >= 0 && col < cols_;
}

void GridModel::announceReset() {
    if (bulkDepth_ > 0) {
        bulkDirty_ = true;
        return;
    }
    emit reset();
}

void GridModel::announceLayout() {
    if (bulkDepth_ > 0) {
        bulkDirty_ = true;
        return;
    }
    emit layoutChanged();
}

void GridModel::setRows(int rows) {
    rows = std::max(rows, 0);
    if (rows == this->rows())
        return;
    cells_.resize(rows, QVector<Cell>(cols_));
    rowHeights_.resize(rows, defaultRowHeight_);
    row_ = std::min(row_, std::max(rows - 1, 0));
    rowSel_ = std::min(rowSel_, std::max(rows - 1, 0));
    topRow_ = std::min(topRow_, std::max(rows - 1, 0));
    announceReset();
}

void GridModel::setCols(int cols) {
    cols = std::max(cols, 0);
    if (cols == cols_)
        return;
    cols_ = cols;
    for (auto& row : cells_)
        row.resize(cols);
    colWidths_.resize(cols, defaultColWidth_);
    col_ = std::min(col_, std::max(cols - 1, 0));
    colSel_ = std::min(colSel_, std::max(cols - 1, 0));
    leftCol_ = std::min(leftCol_, std::max(cols - 1, 0));
    announceReset();
}

void GridModel::removeRow(int row) {
    if (row < 0 || row >= rows())
        return;
    cells_.removeAt(row);
    rowHeights_.removeAt(row);
    const int last = std::max(rows() - 1, 0);
    row_ = std::min(row_, last);
    rowSel_ = std::min(rowSel_, last);
    topRow_ = std::min(topRow_, last);
    announceReset();
}

void GridModel::clear() {
    for (auto& row : cells_)
        std::fill(row.begin(), row.end(), Cell{});
    announceReset();
}

const GridModel::Cell& GridModel::cell(int row, int col) const {
    static const Cell empty;
    return inGrid(row, col) ? cells_[row][col] : empty;
}

void GridModel::setText(int row, int col, const QString& text) {
    if (!inGrid(row, col) || cells_[row][col].text == text)
        return;
    cells_[row][col].text = text;
    announceCell(row, col);
}

void GridModel::setCell(int row, int col, const Cell& cell) {
    if (!inGrid(row, col))
        return;
    cells_[row][col] = cell;
    announceCell(row, col);
}

void GridModel::announceCell(int row, int col) {
    if (bulkDepth_ == 0)
        emit cellChanged(row, col);
    else
        bulkDirty_ = true;
}

void GridModel::setSquare(int row, int col, const PuzzleCell& square) {
    if (!inGrid(row, col))
        return;
    Cell& cell = cells_[row][col];
    const QChar letter = square.isBlocked() ? QChar() : square.typed;
    if (cell.isSquare && cell.kind == square.kind && cell.number == square.number &&
        cell.letter == letter && cell.found == square.found)
        return;
    cell.isSquare = true;
    cell.kind = square.kind;
    cell.number = square.number;
    cell.letter = letter;
    cell.found = square.found;
    cell.text = squareText(cell.kind, cell.number, cell.letter);
    announceCell(row, col);
}

void GridModel::setFound(int row, int col, bool found) {
    if (!inGrid(row, col) || cells_[row][col].found == found)
        return;
    cells_[row][col].found = found;
    announceCell(row, col);
}

void GridModel::setForeColor(const QColor& color) {
    if (color == foreColor_)
        return;
    foreColor_ = color;
    announceLayout();
}

void GridModel::setBackColor(const QColor& color) {
    if (color == backColor_)
        return;
    backColor_ = color;
    announceLayout();
}

void GridModel::setSelectedForeColor(const QColor& color) {
    if (color == selectedForeColor_)
        return;
    selectedForeColor_ = color;
    announceLayout();
}

void GridModel::setCursor(int row, int col) {
    if (!inGrid(row, col))
        return;
    const bool moved = row != row_ || col != col_;
    const bool collapsed = rowSel_ != row || colSel_ != col;
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
    if (moved)
        emit cellEntered(row, col);
    if (moved || collapsed)
        emit selectionChanged();
}

void GridModel::setSelectionCorner(int row, int col) {
    if (!inGrid(row, col) || (row == rowSel_ && col == colSel_))
        return;
    rowSel_ = row;
    colSel_ = col;
    emit selectionChanged();
}

QString GridModel::clipboardText() const {
    QStringList lines;
    for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r) {
        QStringList texts;
        for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c)
            texts.append(text(r, c));
        lines.append(texts.join(u'\t'));
    }
    return lines.join(u'\r');
}

int GridModel::rowHeight(int row) const {
    return row >= 0 && row < rowHeights_.size() ? rowHeights_[row] : defaultRowHeight_;
}

int GridModel::colWidth(int col) const {
    return col >= 0 && col < colWidths_.size() ? colWidths_[col] : defaultColWidth_;
}

void GridModel::setRowHeight(int row, int twips) {
    if (row < 0 || row >= rowHeights_.size())
        return;
    rowHeights_[row] = std::max(twips, 0);
    announceLayout();
}

void GridModel::setColWidth(int col, int twips) {
    if (col < 0 || col >= colWidths_.size())
        return;
    colWidths_[col] = std::max(twips, 0);
    announceLayout();
}

void GridModel::setAllRowHeights(int twips) {
    defaultRowHeight_ = std::max(twips, 0);
    std::fill(rowHeights_.begin(), rowHeights_.end(), defaultRowHeight_);
    announceLayout();
}

void GridModel::setAllColWidths(int twips) {
    defaultColWidth_ = std::max(twips, 0);
    std::fill(colWidths_.begin(), colWidths_.end(), defaultColWidth_);
    announceLayout();
}

void GridModel::setTopRow(int row) {
    if (row < 0 || row >= rows() || row == topRow_)
        return;
    topRow_ = row;
    announceLayout();
}

void GridModel::setLeftCol(int col) {
    if (col < 0 || col >= cols_ || col == leftCol_)
        return;
    leftCol_ = col;
    announceLayout();
}

void GridModel::setViewportSize(int widthTwips, int heightTwips) {
    viewportWidth_ = widthTwips;
    viewportHeight_ = heightTwips;
}

bool GridModel::isRowVisible(int row) const {
    if (row < topRow_ || row >= rows())
        return false;
    int bottom = 0;
    for (int r = topRow_; r <= row; ++r)
        bottom += rowHeight(r);
    return bottom <= viewportHeight_;
}

bool GridModel::isColVisible(int col) const {
    if (col < leftCol_ || col >= cols_ || colWidth(col) == 0)
        return false;
    int right = 0;
    for (int c = leftCol_; c <= col; ++c)
        right += colWidth(c);
    return right <= viewportWidth_;
}

void GridModel::beginBulkUpdate() {
    ++bulkDepth_;
}

void GridModel::endBulkUpdate() {
    if (bulkDepth_ == 0 || --bulkDepth_ > 0)
        return;
    if (bulkDirty_) {
        bulkDirty_ = false;
        emit reset();
    }
}

} // namespace quillory
