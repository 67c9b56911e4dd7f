#pragma once

#include <QListView>

namespace quillory {

// One of the two lists under the grid. What it holds changes with the view (Across or
// Down clues, words, clues, words found), so a screen reader names it by its heading
// row; with no rows it keeps the name it was given.
class PuzzleListView : public QListView {
    Q_OBJECT
public:
    explicit PuzzleListView(const QString& emptyName, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void nameAfterHeading();
    void announceCurrentRow();

    QString emptyName_;
};

} // namespace quillory
