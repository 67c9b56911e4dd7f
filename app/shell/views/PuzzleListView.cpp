#include "shell/views/PuzzleListView.h"

namespace quillory {

PuzzleListView::PuzzleListView(const QString& emptyName, QWidget* parent)
    : QListView(parent), emptyName_(emptyName) {
    setAccessibleName(emptyName);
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
