#include "play/CellEcho.h"

#include "audio/Announcer.h"

namespace quillory {
namespace {

LetterVoice voiceOf(const GridModel::Cell& cell) {
    return cell.found ? LetterVoice::Second : LetterVoice::First;
}

QVector<Cue> squareCues(const GridModel::Cell& square) {
    switch (square.kind) {
    case CellKind::Blocked:
        return {Cue::promptCue(Prompt::Out)};
    case CellKind::Numbered:
        if (square.letter.isNull())
            return {Cue::numberCue(square.number, NumberForm::PhraseEnd)};
        return {Cue::numberCue(square.number, NumberForm::Continued, CueTiming::Held),
                Cue::letterCue(square.letter, voiceOf(square))};
    case CellKind::Letter:
        break;
    }
    return {Cue::letterCue(square.letter.isNull() ? QChar(u' ') : square.letter, voiceOf(square))};
}

} // namespace

QVector<Cue> cellCues(const GridModel::Cell& cell) {
    if (cell.isSquare)
        return squareCues(cell);
    if (cell.text.isEmpty())
        return {};
    return {Cue::letterCue(cell.text[0], voiceOf(cell))};
}

void sayCell(PlayContext& ctx, const GridModel::Cell& cell) {
    ctx.audio.announce(cellCues(cell));
}

void echoCell(PlayContext& ctx, const GridModel::Cell& cell) {
    QVector<Cue> cues = cellCues(cell);
    for (Cue& cue : cues)
        cue.gridEcho = true;
    ctx.audio.announce(cues);
}

} // namespace quillory
