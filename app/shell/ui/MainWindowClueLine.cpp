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

// Fills the line for the entry at the cursor; false outside a crossword, where it is
// hidden.
bool MainWindow::prepareClueLine() {
    currentClue_->refresh();
    if (!shown_.isCrossword() || clueLine_->text().isEmpty()) {
        clueLine_->hide();
        return false;
    }
    QFont font = lists_[0]->font();
    font.setBold(true);
    clueLine_->setFont(font);
    return true;
}

// The height the line takes across `width`, its margins included.
int MainWindow::clueLineHeight(int width) const {
    return clueLine_->heightForWidth(std::max(1, width - 2 * kLayoutGap));
}

void MainWindow::placeClueLine(const QRect& place) {
    clueLine_->setGeometry(place.adjusted(kLayoutGap, 0, -kLayoutGap, 0));
    clueLine_->show();
}

} // namespace quillory
