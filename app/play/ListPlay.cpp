#include "play/ListPlay.h"

#include "play/CellEcho.h"
#include "play/SquaresOnGrid.h"

namespace quillory {
namespace {

QString lettersText(int count) {
    return QString::number(count) + QStringLiteral(" letters");
}

} // namespace

ListPlay::ListPlay(PuzzleDocument& doc, ShownPuzzle& shown, MainFormModel& form,
                   ModalDialogs& dialogs, Announcer& audio)
    : ctx_{doc, shown, form, dialogs, audio} {}

bool ListPlay::isAcross(const ListControl& list) const {
    return &list == &ctx_.form.acrossList;
}

int ListPlay::letterCount(const ListControl& list) const {
    // The list's row number is also the index into the answers, so the two must stay in step. A
    // row outside the answers gives an empty string, so 0.
    const QStringList& answers =
        isAcross(list) ? ctx_.doc.puzzle.acrossDisplayAnswers : ctx_.doc.puzzle.downDisplayAnswers;
    return static_cast<int>(answers.value(list.currentIndex()).size());
}

bool ListPlay::onClueRow(const ListControl& list) const {
    return ctx_.shown.isCrossword() && list.currentIndex() > 0;
}

void ListPlay::showRowLetterCount(ListControl& list) {
    if (!onClueRow(list))
        return;
    const QString text = lettersText(letterCount(list));
    ctx_.form.sbStatusBar.setPanelText(1, text);
    // A screen reader has just read the row; the count is its to say when asked (Space).
    ctx_.audio.announce(Cue::spoken(text).leftToReader());
    countSaidList_ = &list;
    countSaidRow_ = list.currentIndex();
}

void ListPlay::gotFocus(ListControl& list) {
    const bool justSaid = countSaidList_ == &list && countSaidRow_ == list.currentIndex();
    countSaidList_ = nullptr;
    if (onClueRow(list) && ctx_.audio.selfVoicing && !justSaid)
        ctx_.audio.announce(Cue::spoken(lettersText(letterCount(list))).leftToReader());
}

void ListPlay::lostFocus() {
    ctx_.doc.play.echoOnEnterCell = true;
    countSaidList_ = nullptr;
    if (ctx_.shown.isCrossword())
        ctx_.form.sbStatusBar.setPanelText(1, QString());
}

bool ListPlay::keyDown(ListControl& list, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (list.currentIndex() < 0 || !ctx_.shown.isCrossword())
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        jumpToEntry(list);
        return true;
    }
    if (key != Qt::Key_Space || modifiers.testFlag(Qt::AltModifier))
        return false;
    const QString row = list.itemText(list.currentIndex());
    if (ctx_.audio.selfVoicing) {
        ctx_.audio.announce(Cue::spoken(row).leftToReader());
        showRowLetterCount(list);
    } else {
        ctx_.audio.announce(Cue::hush());
        for (const Cue& cue : letterCountCues(letterCount(list)))
            ctx_.audio.announce(cue.leftToReader());
    }
    ctx_.audio.announce(Cue::told(
        onClueRow(list) ? row + QStringLiteral(", ") + lettersText(letterCount(list)) : row));
    return true;
}

void ListPlay::jumpFromRow(ListControl& list) {
    if (list.currentIndex() >= 0 && ctx_.shown.isCrossword())
        jumpToEntry(list);
}

void ListPlay::jumpToEntry(ListControl& list) {
    const QStandardItem* item = list.items().item(list.currentIndex());
    if (!item || !item->data(Qt::UserRole).isValid())
        return;
    const int number = item->data(Qt::UserRole).toInt();
    GridModel& grid = ctx_.grid();
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            if (clueNumberAt(grid, r, c) != number)
                continue;
            PlayProgress& play = ctx_.doc.play;
            play.echoOnEnterCell = false;
            // The direction first, so that the square is met going the clue's way.
            if (PlaySession* session = ctx_.session())
                session->setDirection(isAcross(list) ? Direction::Across : Direction::Down);
            grid.setCursor(r, c);
            if (!grid.isRowVisible(r) || !grid.isColVisible(c)) {
                grid.setTopRow(r);
                grid.setLeftCol(c);
            }
            play.scrollPending = true;
            play.echoOnEnterCell = true;
            ctx_.dialogs.setFocus(grid);
            return;
        }
    }
}

} // namespace quillory
