#include "play/CellEcho.h"

#include "audio/Announcer.h"
#include "play/CellTexts.h"

namespace quillory {
namespace {

bool onFoundCell(const PlayContext& ctx) {
    return ctx.grid().cell(ctx.grid().row(), ctx.grid().col()).found;
}

QVector<Cue> cursorCellCues(const PlayContext& ctx, const QString& text) {
    return cellCues(text, ctx.shown.isCrossword(), onFoundCell(ctx));
}

} // namespace

QVector<Cue> cellCues(const QString& text, bool crossword, bool foundCell) {
    QVector<Cue> cues;
    if (text.isEmpty())
        return cues;
    if (isBareNumber(text))
        cues << Cue::numberCue(text.toInt(), NumberForm::PhraseEnd);
    const LetterVoice voice =
        foundCell && !text[0].isDigit() ? LetterVoice::Second : LetterVoice::First;
    if (!text[0].isDigit()) {
        if (crossword && isBlockedCell(text.left(1)) && !foundCell)
            cues << Cue::promptCue(Prompt::Out);
        else
            cues << Cue::letterCue(text[0], voice);
    }
    if ((text.size() == 3 || text.size() == 4) && isBareNumber(cellNumber(text))) {
        cues << Cue::numberCue(cellNumber(text).toInt(), NumberForm::Continued, CueTiming::Held)
             << Cue::letterCue(text.back(), voice);
    }
    return cues;
}

void sayCell(PlayContext& ctx, const QString& text) {
    ctx.audio.announce(cursorCellCues(ctx, text));
}

void echoCell(PlayContext& ctx, const QString& text) {
    QVector<Cue> cues = cursorCellCues(ctx, text);
    for (Cue& cue : cues)
        cue.gridEcho = true;
    ctx.audio.announce(cues);
}

} // namespace quillory
