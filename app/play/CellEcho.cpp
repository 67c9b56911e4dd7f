#include "play/CellEcho.h"

#include "audio/SoundErrorReport.h"
#include "audio/SoundPaths.h"
#include "audio/SoundPlayer.h"
#include "play/CellTexts.h"

namespace quillory {
namespace {

// A blocked cell has a code of its own, which in the crossword names the "out" prompt.
const QString kBlockedCode = QStringLiteral("38s");

bool onFoundCell(const PlayContext& ctx) {
    const GridModel::Cell& cell = ctx.grid().cell(ctx.grid().row(), ctx.grid().col());
    return cell.backColor && *cell.backColor == kFoundGreen;
}

void queueEcho(PlayContext& ctx, SoundPlayer& player, const QString& text) {
    QString code = letterCode(text[0]);
    if (code == QLatin1String("2A"))
        code = kBlockedCode;
    QString file = ctx.state.crosswordShown && code == kBlockedCode
                       ? promptFile(QStringLiteral("out"))
                       : letterFile(code);
    if (isBareNumber(text)) {
        player.QueueFile(numberFile(text, NumberForm::PhraseEnd));
        player.PlayFileQueue();
    }
    LetterVoice voice = LetterVoice::First;
    if (!text[0].isDigit()) {
        if (onFoundCell(ctx)) {
            voice = LetterVoice::Second;
            file = letterFile(code, voice);
            player.QueueFile(file);
            player.PlayFileQueue();
        } else if (ctx.doc.play.spelling) {
            player.QueueFile(file);
        } else {
            player.QueueFile(file);
            player.PlayFileQueue();
        }
    }
    if ((text.size() == 3 || text.size() == 4) && isBareNumber(cellNumber(text))) {
        player.QueueFile(numberFile(cellNumber(text), NumberForm::Continued));
        player.QueueFile(letterFile(letterCode(text.back()), voice));
        player.PlayFileQueue();
    }
}

} // namespace

void playCellText(PlayContext& ctx, const QString& text) {
    if (text.isEmpty())
        return;
    withSoundPlayer(ctx.state, ctx.dialogs,
                    [&](SoundPlayer& player) { queueEcho(ctx, player, text); });
}

bool gridEchoOn(const PlayContext& ctx) {
    return !ctx.state.screenReaderReadsGrid;
}

void playCellTextUnlessReaderSpeaks(PlayContext& ctx, const QString& text) {
    if (gridEchoOn(ctx))
        playCellText(ctx, text);
}

void playPrompt(PlayContext& ctx, const QString& name) {
    withSoundPlayer(ctx.state, ctx.dialogs, [&](SoundPlayer& player) {
        player.QueueFile(promptFile(name));
        player.PlayFileQueue();
    });
}

void echoLetterCount(PlayContext& ctx, int letters) {
    withSoundPlayer(ctx.state, ctx.dialogs, [](SoundPlayer& player) { player.EmptyFileQueue(); });
    playCellText(ctx, QString::number(letters));
    playPrompt(ctx, QStringLiteral("letters"));
}

} // namespace quillory
