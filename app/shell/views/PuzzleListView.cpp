#include "shell/views/PuzzleListView.h"

#include "shell/views/ListRowDelegate.h"

namespace quillory {

PuzzleListView::PuzzleListView(const QString& emptyName, QWidget* parent)
    : QListView(parent), emptyName_(emptyName) {
    setAccessibleName(emptyName);
    // Long rows wrap to the list's width rather than run out of sight.
    setItemDelegate(new ListRowDelegate(this));
    setWordWrap(true);
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void PuzzleListView::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    if (!model)
        return;
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, &PuzzleListView::nameAfterHeading);
    connect(model, &QAbstractItemModel::modelReset, this, &PuzzleListView::nameAfterHeading);
    connect(model, &QAbstractItemModel::dataChanged, this, &PuzzleListView::nameAfterHeading);
    nameAfterHeading();
}

void PuzzleListView::nameAfterHeading() {
    const QString heading =
        model() && model()->rowCount() > 0 ? model()->index(0, 0).data().toString() : QString();
    setAccessibleName(heading.isEmpty() ? emptyName_ : heading);
}

} // namespace quillory
