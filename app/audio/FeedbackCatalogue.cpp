#include "audio/FeedbackCatalogue.h"

#include "platform/AppPaths.h"
#include "platform/RandomSeed.h"

#include <QLoggingCategory>

#include "audio/SoundErrorReport.h"
#include "audio/SoundPaths.h"
#include "audio/SoundPlayer.h"

#include <QDir>

namespace quillory {

Q_LOGGING_CATEGORY(soundsLog, "quillory.sounds", QtWarningMsg)

namespace {

// One shuffled list as the play routines walk it.
struct Rotation {
    const QStringList& files;
    QVector<qint16>& order;
    qint16& pos;
    void (*shuffle)(PuzzleDocument&);

    bool empty() const { return files.isEmpty(); }

    QString current(PuzzleDocument& doc) {
        if (order.size() != files.size())
            shuffle(doc);
        if (pos < 0 || pos >= order.size())
            pos = 0;
        return files.at(order.at(pos));
    }

    // Each round plays positions 0..last-1 and then reshuffles, so the entry left at the
    // last position sits that round out; a list of one file plays it every time.
    void advance(PuzzleDocument& doc) {
        if (empty())
            return;
        ++pos;
        if (pos >= files.size() - 1) {
            shuffle(doc);
            pos = 0;
        }
    }
};

Rotation goodVoices(PuzzleDocument& doc) {
    return {doc.sounds.goodNewsVoiceFiles, doc.sounds.goodNewsVoiceOrder,
            doc.sounds.goodNewsVoicePos, &shuffleGoodNewsVoices};
}
Rotation goodSounds(PuzzleDocument& doc) {
    return {doc.sounds.goodSoundFiles, doc.sounds.goodSoundOrder, doc.sounds.goodSoundPos,
            &shuffleGoodSounds};
}
Rotation badVoices(PuzzleDocument& doc) {
    return {doc.sounds.badNewsVoiceFiles, doc.sounds.badNewsVoiceOrder, doc.sounds.badNewsVoicePos,
            &shuffleBadNewsVoices};
}
Rotation badSounds(PuzzleDocument& doc) {
    return {doc.sounds.badSoundFiles, doc.sounds.badSoundOrder, doc.sounds.badSoundPos,
            &shuffleBadSounds};
}

void queueFrom(SoundPlayer& player, PuzzleDocument& doc, Rotation rotation, FeedbackFolder folder) {
    if (!rotation.empty())
        player.QueueFile(feedbackFolder(folder) + rotation.current(doc));
}

QStringList listFolder(const QString& folder, ModalDialogs& dialogs) {
    const QDir dir(folder);
    if (!dir.exists()) {
        dialogs.messageBox(folder + QStringLiteral(" folder does not exist!"), MessageButtons::Ok,
                           MessageIcon::None);
        return {};
    }
    return dir.entryList(QDir::Files, QDir::Name);
}

} // namespace

std::mt19937& feedbackRandom() {
    static std::mt19937 random(randomSeed("feedback sounds"));
    return random;
}

QVector<qint16> shuffledOrder(qsizetype count, std::mt19937& random) {
    QVector<qint16> order(count);
    for (qsizetype i = 0; i < count; ++i)
        order[i] = qint16(i);
    for (qsizetype i = 0; i + 1 < count; ++i) {
        std::uniform_int_distribution<qsizetype> pick(i, count - 1);
        std::swap(order[i], order[pick(random)]);
    }
    return order;
}

void loadFeedbackSounds(PuzzleDocument& doc, ModalDialogs& dialogs) {
    doc.sounds.goodNewsVoiceFiles =
        listFolder(feedbackFolder(FeedbackFolder::GoodNewsVoices), dialogs);
    doc.sounds.goodSoundFiles = listFolder(feedbackFolder(FeedbackFolder::GoodSounds), dialogs);
    doc.sounds.badNewsVoiceFiles =
        listFolder(feedbackFolder(FeedbackFolder::BadNewsVoices), dialogs);
    doc.sounds.badSoundFiles = listFolder(feedbackFolder(FeedbackFolder::BadSounds), dialogs);
    doc.sounds.endingFiles = listFolder(feedbackFolder(FeedbackFolder::Endings), dialogs);
    // Says where the sounds were found, for an installer or a teacher checking a setup.
    qCInfo(soundsLog, "%d feedback sounds found in %s",
           int(doc.sounds.goodNewsVoiceFiles.size() + doc.sounds.goodSoundFiles.size() +
               doc.sounds.badNewsVoiceFiles.size() + doc.sounds.badSoundFiles.size() +
               doc.sounds.endingFiles.size()),
           qPrintable(soundRoot()));
}

void shuffleGoodNewsVoices(PuzzleDocument& doc) {
    doc.sounds.goodNewsVoiceOrder =
        shuffledOrder(doc.sounds.goodNewsVoiceFiles.size(), feedbackRandom());
}

void shuffleGoodSounds(PuzzleDocument& doc) {
    doc.sounds.goodSoundOrder = shuffledOrder(doc.sounds.goodSoundFiles.size(), feedbackRandom());
}

void shuffleBadNewsVoices(PuzzleDocument& doc) {
    doc.sounds.badNewsVoiceOrder =
        shuffledOrder(doc.sounds.badNewsVoiceFiles.size(), feedbackRandom());
}

void shuffleBadSounds(PuzzleDocument& doc) {
    doc.sounds.badSoundOrder = shuffledOrder(doc.sounds.badSoundFiles.size(), feedbackRandom());
}

void playGoodNews(PuzzleDocument& doc, ProgramState& state, ModalDialogs& dialogs,
                  const std::function<void()>& queueSpelling) {
    withSoundPlayer(state, dialogs, [&](SoundPlayer& player) {
        queueFrom(player, doc, goodSounds(doc), FeedbackFolder::GoodSounds);
        if (state.crosswordShown && queueSpelling)
            queueSpelling();
        queueFrom(player, doc, goodVoices(doc), FeedbackFolder::GoodNewsVoices);
        player.PlayFileQueue();
        goodVoices(doc).advance(doc);
        goodSounds(doc).advance(doc);
    });
}

void playBadNews(PuzzleDocument& doc, ProgramState& state, ModalDialogs& dialogs) {
    withSoundPlayer(state, dialogs, [&](SoundPlayer& player) {
        // Behind what is still playing, in turn, so the key that checked the word answers
        // at once; files queued and never started are stale and go.
        if (!player.PlayingQueue())
            player.EmptyFileQueue();
        queueFrom(player, doc, badSounds(doc), FeedbackFolder::BadSounds);
        queueFrom(player, doc, badVoices(doc), FeedbackFolder::BadNewsVoices);
        player.PlayFileQueue();
        badVoices(doc).advance(doc);
        badSounds(doc).advance(doc);
    });
}

void playEnding(const PuzzleDocument& doc, ProgramState& state) {
    if (doc.sounds.endingFiles.isEmpty())
        return;
    std::uniform_int_distribution<qsizetype> pick(0, doc.sounds.endingFiles.size() - 1);
    const QString tune = doc.sounds.endingFiles.at(pick(feedbackRandom()));
    if (!state.soundPlayerReady || !state.soundPlayer)
        return;
    SoundPlayer& player = *state.soundPlayer;
    player.QueueFile(feedbackFolder(FeedbackFolder::Endings) + tune);
    player.PlayFileQueue();
}

} // namespace quillory
