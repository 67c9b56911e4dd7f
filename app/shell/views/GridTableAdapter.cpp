#include "shell/views/GridTableAdapter.h"

#include "model/CellSpeech.h"

#include <QFont>

namespace quillory {
namespace {

// A word search's cell is its letter; a cell of a layout no word uses stays blocked.
CellKind kindOf(const GridModel::Cell& cell) {
    if (cell.isSquare)
        return cell.kind;
    return cell.text == QLatin1String("*") ? CellKind::Blocked : CellKind::Letter;
}

QString letterOf(const GridModel::Cell& cell) {
    if (cell.isSquare)
        return cell.letter.isNull() ? QString() : QString(cell.letter);
    return cell.text.trimmed();
}

} // namespace

GridTableAdapter::GridTableAdapter(GridModel& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
    connect(&grid, &GridModel::reset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&grid, &GridModel::cellChanged, this, [this](int row, int col) {
        const QModelIndex changed = index(row, col);
        emit dataChanged(changed, changed);
    });
    connect(&grid, &GridModel::layoutChanged, this, [this] {
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
}

int GridTableAdapter::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.rows();
}

int GridTableAdapter::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.cols();
}

QVariant GridTableAdapter::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const GridModel::Cell& cell = grid_.cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::AccessibleTextRole:
        return spokenCellText(cell);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(cell.alignment);
    case Qt::FontRole: {
        QFont font;
        if (cell.fontSize > 0)
            font.setPointSizeF(cell.fontSize);
        font.setBold(cell.bold);
        return font;
    }
    case Qt::ForegroundRole:
        return cell.foreColor.value_or(grid_.foreColor());
    case Qt::BackgroundRole:
        return cell.backColor.value_or(grid_.backColor());
    case kCellFoundRole:
        return cell.found;
    case kCellKindRole:
        return int(kindOf(cell));
    case kCellNumberRole:
        return cell.isSquare && cell.kind == CellKind::Numbered ? cell.number : 0;
    case kCellLetterRole:
        return letterOf(cell);
    case kCellEntriesRole:
        return entriesAt ? entriesAt(index.row(), index.column()) : QString();
    default:
        return {};
    }
}

} // namespace quillory
