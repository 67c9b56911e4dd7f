#include "shell/ui/MainWindow.h"

#include "shell/CurrentClue.h"
#include "shell/PuzzleLayout.h"

#include <QLabel>
#include <QListView>

namespace quillory {

// Under the heading, over the grid: the clue of the entry the student is in, as large as
// the lists' text and bold, wrapping when it is long.
void MainWindow::buildClueLine(QWidget* central) {
    clueLine_ = new QLabel(central);
    clueLine_->setObjectName(QStringLiteral("lblCurrentClue"));
    clueLine_->setAccessibleDescription(QStringLiteral("Clue at the cursor"));
    clueLine_->setTextFormat(Qt::PlainText);
    clueLine_->setWordWrap(true);
    clueLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    clueLine_->hide();
    currentClue_ = new CurrentClue(doc_, shown_, form_.grid, this);
    connect(currentClue_, &CurrentClue::changed, this, [this](const QString& text) {
        const bool hadText = !clueLine_->text().isEmpty();
        clueLine_->setText(text);
        // A clue that now takes another number of lines moves the grid.
        if (hadText != !text.isEmpty() ||
            clueLine_->heightForWidth(clueLine_->width()) != clueLine_->height())
            schedulePlacement();
    });
}

// Places the line across `width` at the top of the room under the heading and returns
// the height it takes there: none outside a crossword.
int MainWindow::placeClueLine(int width) {
    currentClue_->refresh();
    if (!shown_.isCrossword() || clueLine_->text().isEmpty()) {
        clueLine_->hide();
        return 0;
    }
    QFont font = lists_[0]->font();
    font.setBold(true);
    clueLine_->setFont(font);
    const int margin = kLayoutGap;
    const int height = clueLine_->heightForWidth(width - 2 * margin);
    clueLine_->setGeometry(margin, 0, width - 2 * margin, height);
    clueLine_->show();
    return height;
}

} // namespace quillory
