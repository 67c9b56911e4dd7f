#pragma once

#include "core/Crossword.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>

#include <optional>

namespace quillory {

// The puzzle grid as the logic sees it: cell texts and formats, the grid's colours, the
// cursor and the selection, the scroll position, row heights and column widths in twips
// (a width of 0 hides a column). The table view only mirrors it. Every cursor move, by
// the user or by the program, is signalled as cellEntered.
class GridModel : public QObject {
    Q_OBJECT
public:
    struct Cell {
        QString text;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        qreal fontSize = 0; // 0: the grid's own size
        bool bold = false;
        std::optional<QColor> foreColor;
        std::optional<QColor> backColor;
        // A letter of a word the student found: heard in the second voice. Its colour
        // only shows it.
        bool found = false;
        // A crossword square: what it shows and says is its kind, clue number and the
        // letter typed (null while empty); `text` is formatted from them, never read back.
        bool isSquare = false;
        CellKind kind = CellKind::Blocked;
        int number = 0;
        QChar letter;
    };

    explicit GridModel(QObject* parent = nullptr);

    int rows() const { return static_cast<int>(cells_.size()); }
    int cols() const { return cols_; }
    // Resizing keeps the cells that stay and gives new ones the default size.
    void setRows(int rows);
    void setCols(int cols);
    void removeRow(int row);
    void clear();

    const Cell& cell(int row, int col) const;
    QString text(int row, int col) const { return cell(row, col).text; }
    void setText(int row, int col, const QString& text);
    void setCell(int row, int col, const Cell& cell);
    // A crossword square as the play session has it; signalled only when what it shows
    // changed.
    void setSquare(int row, int col, const PuzzleCell& square);
    void setFound(int row, int col, bool found);

    // Colours of the whole grid; the selection's text is red unless set otherwise.
    QColor foreColor() const { return foreColor_; }
    QColor backColor() const { return backColor_; }
    QColor selectedForeColor() const { return selectedForeColor_; }
    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);
    void setSelectedForeColor(const QColor& color);

    int row() const { return row_; }
    int col() const { return col_; }
    // Moves the cursor and collapses the selection onto it.
    void setCursor(int row, int col);
    int selectionRow() const { return rowSel_; }
    int selectionCol() const { return colSel_; }
    void setSelectionCorner(int row, int col);
    // Texts of the selected cells: a tab between cells, a carriage return between rows.
    QString clipboardText() const;

    // Sizes in twips. Setting the default applies it to every row or column.
    int rowHeight(int row) const;
    int colWidth(int col) const;
    void setRowHeight(int row, int twips);
    void setColWidth(int col, int twips);
    void setAllRowHeights(int twips);
    void setAllColWidths(int twips);
    int defaultRowHeight() const { return defaultRowHeight_; }
    int defaultColWidth() const { return defaultColWidth_; }

    // Scrolling: the first row and column shown, and the size of the visible area in
    // twips as the view reports it.
    int topRow() const { return topRow_; }
    int leftCol() const { return leftCol_; }
    void setTopRow(int row);
    void setLeftCol(int col);
    void setViewportSize(int widthTwips, int heightTwips);
    bool isRowVisible(int row) const;
    bool isColVisible(int col) const;

    // Many cell changes announced as one reset.
    void beginBulkUpdate();
    void endBulkUpdate();

signals:
    void cellEntered(int row, int col);
    void cellChanged(int row, int col);
    void selectionChanged();
    void layoutChanged(); // sizes, scroll position or colours
    void reset();         // rows, columns or many cells

private:
    bool inGrid(int row, int col) const;
    void announceReset();
    void announceLayout();
    void announceCell(int row, int col);

    QVector<QVector<Cell>> cells_;
    QVector<int> rowHeights_;
    QVector<int> colWidths_;
    int cols_ = 0;
    int row_ = 0, col_ = 0, rowSel_ = 0, colSel_ = 0;
    int topRow_ = 0, leftCol_ = 0;
    int viewportWidth_ = 0, viewportHeight_ = 0;
    int defaultRowHeight_ = 400, defaultColWidth_ = 400;
    QColor foreColor_ = Qt::black, backColor_ = Qt::white, selectedForeColor_ = QColor(255, 0, 0);
    int bulkDepth_ = 0;
    bool bulkDirty_ = false;
};

} // namespace quillory
