#include "play/ClueJumps.h"

#include "play/SquaresOnGrid.h"

namespace quillory {
namespace {

inline const QString kProgramTitle = QStringLiteral("Quillory");

void selectClue(PlayContext& ctx, ListControl& list, int row) {
    list.setCurrentIndex(row);
    ctx.doc.play.echoOnEnterCell = false;
    ctx.dialogs.setFocus(list);
}

} // namespace

ListControl& clueList(MainFormModel& form, Direction direction) {
    return direction == Direction::Down ? form.downList : form.acrossList;
}

int clueRow(const ListControl& list, int number) {
    for (int row = 0; row < list.count(); ++row) {
        const QStandardItem* item = list.items().item(row);
        if (item && item->data(Qt::UserRole).isValid() &&
            item->data(Qt::UserRole).toInt() == number)
            return row;
    }
    return -1;
}

bool jumpToClue(PlayContext& ctx) {
    const std::optional<int> number = clueNumberSelected(ctx.grid());
    const PlaySession* session = ctx.session();
    if (!number || !session)
        return false;
    const Direction direction = session->direction();
    for (ListControl* list :
         {&clueList(ctx.form, direction), &clueList(ctx.form, crossing(direction))}) {
        const int row = clueRow(*list, *number);
        if (row >= 0) {
            selectClue(ctx, *list, row);
            return true;
        }
    }
    return false;
}

namespace {

bool selectJumpedClue(PlayContext& ctx, ListControl& list, int row, int number) {
    ctx.doc.play.jumps.lastJumpNumber = number;
    selectClue(ctx, list, row);
    return true;
}

} // namespace

bool jumpFromDoubleClick(PlayContext& ctx) {
    DoubleClickJumps& state = ctx.doc.play.jumps;
    const std::optional<int> value = clueNumberSelected(ctx.grid());
    if (value.value_or(0) != state.lastJumpNumber) {
        state.acrossAllowed = true;
        state.jumpedAcross = false;
    }
    if (!value)
        return false;
    const int number = *value;
    // Two rounds at most: the second either finds the Across entry or rules it out.
    for (int round = 0; round < 2; ++round) {
        if (state.acrossAllowed && !state.jumpedAcross) {
            const int row = clueRow(ctx.form.acrossList, *value);
            state.jumpedAcross = true;
            if (row >= 0)
                return selectJumpedClue(ctx, ctx.form.acrossList, row, number);
            state.acrossAllowed = false;
        }
        if (!state.jumpedAcross)
            return false;
        const int row = clueRow(ctx.form.downList, *value);
        if (row >= 0) {
            if (state.acrossAllowed)
                state.jumpedAcross = false;
            return selectJumpedClue(ctx, ctx.form.downList, row, number);
        }
        state.jumpedAcross = false;
    }
    return false;
}

// Only an empty numbered square gives its answer away: once the student has typed into
// the entry's first square, Alt+A there is taken as a slip.
void revealAnswer(PlayContext& ctx, bool listUnlocked) {
    const GridModel::Cell& square = ctx.cursorCell();
    PlaySession* session = ctx.session();
    const bool emptyNumbered =
        square.isSquare && square.kind == CellKind::Numbered && square.letter.isNull();
    if (!listUnlocked || !emptyNumbered || !session)
        return;
    const std::optional<Entry> entry = session->reveal();
    if (!entry)
        return;
    ctx.dialogs.messageBox(entry->clue + u' ' + entry->answer, MessageButtons::Ok,
                           MessageIcon::None, kProgramTitle);
}

} // namespace quillory
