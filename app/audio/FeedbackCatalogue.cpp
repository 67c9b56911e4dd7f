#include "audio/FeedbackCatalogue.h"

#include "platform/AppPaths.h"
#include "platform/RandomSeed.h"

#include <QLoggingCategory>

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
    void (*shuffle)(SoundRotation&);

    bool empty() const { return files.isEmpty(); }

    QString current(SoundRotation& sounds) {
        if (order.size() != files.size())
            shuffle(sounds);
        if (pos < 0 || pos >= order.size())
            pos = 0;
        return files.at(order.at(pos));
    }

    // Each round plays positions 0..last-1 and then reshuffles, so the entry left at the
    // last position sits that round out; a list of one file plays it every time.
    void advance(SoundRotation& sounds) {
        if (empty())
            return;
        ++pos;
        if (pos >= files.size() - 1) {
            shuffle(sounds);
            pos = 0;
        }
    }
};

Rotation goodVoices(SoundRotation& sounds) {
    return {sounds.goodNewsVoiceFiles, sounds.goodNewsVoiceOrder, sounds.goodNewsVoicePos,
            &shuffleGoodNewsVoices};
}
Rotation goodSounds(SoundRotation& sounds) {
    return {sounds.goodSoundFiles, sounds.goodSoundOrder, sounds.goodSoundPos, &shuffleGoodSounds};
}
Rotation badVoices(SoundRotation& sounds) {
    return {sounds.badNewsVoiceFiles, sounds.badNewsVoiceOrder, sounds.badNewsVoicePos,
            &shuffleBadNewsVoices};
}
Rotation badSounds(SoundRotation& sounds) {
    return {sounds.badSoundFiles, sounds.badSoundOrder, sounds.badSoundPos, &shuffleBadSounds};
}

void queueFrom(SoundPlayer& player, SoundRotation& sounds, Rotation rotation,
               FeedbackFolder folder) {
    if (!rotation.empty())
        player.QueueFile(feedbackFolder(folder) + rotation.current(sounds));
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

void loadFeedbackSounds(SoundRotation& sounds, ModalDialogs& dialogs) {
    sounds.goodNewsVoiceFiles = listFolder(feedbackFolder(FeedbackFolder::GoodNewsVoices), dialogs);
    sounds.goodSoundFiles = listFolder(feedbackFolder(FeedbackFolder::GoodSounds), dialogs);
    sounds.badNewsVoiceFiles = listFolder(feedbackFolder(FeedbackFolder::BadNewsVoices), dialogs);
    sounds.badSoundFiles = listFolder(feedbackFolder(FeedbackFolder::BadSounds), dialogs);
    sounds.endingFiles = listFolder(feedbackFolder(FeedbackFolder::Endings), dialogs);
    // Says where the sounds were found, for an installer or a teacher checking a setup.
    qCInfo(soundsLog, "%d feedback sounds found in %s",
           int(sounds.goodNewsVoiceFiles.size() + sounds.goodSoundFiles.size() +
               sounds.badNewsVoiceFiles.size() + sounds.badSoundFiles.size() +
               sounds.endingFiles.size()),
           qPrintable(soundRoot()));
}

void shuffleGoodNewsVoices(SoundRotation& sounds) {
    sounds.goodNewsVoiceOrder = shuffledOrder(sounds.goodNewsVoiceFiles.size(), feedbackRandom());
}

void shuffleGoodSounds(SoundRotation& sounds) {
    sounds.goodSoundOrder = shuffledOrder(sounds.goodSoundFiles.size(), feedbackRandom());
}

void shuffleBadNewsVoices(SoundRotation& sounds) {
    sounds.badNewsVoiceOrder = shuffledOrder(sounds.badNewsVoiceFiles.size(), feedbackRandom());
}

void shuffleBadSounds(SoundRotation& sounds) {
    sounds.badSoundOrder = shuffledOrder(sounds.badSoundFiles.size(), feedbackRandom());
}

void shuffleAll(SoundRotation& sounds) {
    shuffleGoodNewsVoices(sounds);
    shuffleGoodSounds(sounds);
    shuffleBadNewsVoices(sounds);
    shuffleBadSounds(sounds);
}

void queueGoodNews(SoundRotation& sounds, SoundPlayer& player,
                   const std::function<void()>& queueSpelling) {
    queueFrom(player, sounds, goodSounds(sounds), FeedbackFolder::GoodSounds);
    if (queueSpelling)
        queueSpelling();
    queueFrom(player, sounds, goodVoices(sounds), FeedbackFolder::GoodNewsVoices);
    player.PlayFileQueue();
    goodVoices(sounds).advance(sounds);
    goodSounds(sounds).advance(sounds);
}

void queueBadNews(SoundRotation& sounds, SoundPlayer& player) {
    // Behind what is still playing, in turn, so the key that checked the word answers
    // at once; files queued and never started are stale and go.
    if (!player.PlayingQueue())
        player.EmptyFileQueue();
    queueFrom(player, sounds, badSounds(sounds), FeedbackFolder::BadSounds);
    queueFrom(player, sounds, badVoices(sounds), FeedbackFolder::BadNewsVoices);
    player.PlayFileQueue();
    badVoices(sounds).advance(sounds);
    badSounds(sounds).advance(sounds);
}

std::optional<QString> pickEnding(const SoundRotation& sounds) {
    if (sounds.endingFiles.isEmpty())
        return std::nullopt;
    std::uniform_int_distribution<qsizetype> pick(0, sounds.endingFiles.size() - 1);
    return feedbackFolder(FeedbackFolder::Endings) + sounds.endingFiles.at(pick(feedbackRandom()));
}

} // namespace quillory
