#include "audio/SpeechdVoice.h"

#include <QList>
#include <QMutex>
#include <QPointer>

#include <libspeechd.h>

#include <cmath>
#include <cstdlib>

namespace quillory {
namespace {

// The library reports the start and end of a message on a thread of its own, naming only
// the client, whose number it can learn only by asking a server that may not answer. One
// voice speaks at a time (a new one replaces the old once it is open): the newest open
// voice is told.
QMutex registryLock;
QList<SpeechdVoice*>& registry() {
    static QList<SpeechdVoice*> voices;
    return voices;
}

SPDConnection* spd(void* connection) {
    return static_cast<SPDConnection*>(connection);
}

// -1 .. 1 (0 .. 1 for the volume) to the server's -100 .. 100.
int serverScale(double value) {
    return static_cast<int>(std::lround(std::clamp(value, -1.0, 1.0) * 100));
}

} // namespace

std::unique_ptr<SpeechdVoice> SpeechdVoice::open(QString* problem) {
    char* error = nullptr;
    SPDConnection* connection =
        spd_open2("quillory", "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (!connection) {
        *problem = error ? QString::fromLocal8Bit(error)
                         : QStringLiteral("speech-dispatcher could not be reached");
        std::free(error);
        return nullptr;
    }
    auto voice = std::unique_ptr<SpeechdVoice>(new SpeechdVoice(connection));
    {
        QMutexLocker locked(&registryLock);
        registry().append(voice.get());
    }
    connection->callback_begin = [](size_t, size_t, SPDNotificationType type) { notified(type); };
    connection->callback_end = connection->callback_begin;
    connection->callback_cancel = connection->callback_begin;
    spd_set_notification_on(connection, SPD_BEGIN);
    spd_set_notification_on(connection, SPD_END);
    spd_set_notification_on(connection, SPD_CANCEL);
    return voice;
}

SpeechdVoice::SpeechdVoice(void* connection) : connection_(connection) {}

SpeechdVoice::~SpeechdVoice() {
    {
        QMutexLocker locked(&registryLock);
        registry().removeOne(this);
    }
    spd_close(spd(connection_));
}

void SpeechdVoice::notified(int type) {
    QMutexLocker locked(&registryLock);
    if (registry().isEmpty())
        return;
    SpeechdVoice* voice = registry().last();
    QMetaObject::invokeMethod(
        voice,
        [voice, type] {
            if (type == SPD_BEGIN)
                emit voice->begun();
            else
                emit voice->ended();
        },
        Qt::QueuedConnection);
}

QList<VoiceEntry> SpeechdVoice::voices(const LanguageWanted& wanted) {
    QList<VoiceEntry> entries;
    SPDVoice** listed = spd_list_synthesis_voices(spd(connection_));
    for (SPDVoice** voice = listed; voice && *voice; ++voice) {
        const QLocale locale(QString::fromUtf8((*voice)->language).replace(u'-', u'_'));
        if (wanted(locale))
            entries.append({QString::fromUtf8((*voice)->name), locale});
    }
    if (listed)
        free_spd_voices(listed);
    return entries;
}

void SpeechdVoice::say(const QString& text) {
    if (spd_say(spd(connection_), SPD_TEXT, text.toUtf8().constData()) < 0)
        emit broke(QStringLiteral("speech-dispatcher did not take the text"));
}

// CANCEL SELF: what the server is saying for a screen reader goes on.
void SpeechdVoice::stop() {
    spd_cancel(spd(connection_));
}

// Only what the user chose is sent, and only when it changed.
void SpeechdVoice::tune(const QString& voice, const SpeechSettings& settings) {
    if (!voice.isEmpty() && voice != voice_)
        spd_set_synthesis_voice(spd(connection_), voice.toUtf8().constData());
    voice_ = voice;
    if (!settings.tuned)
        return;
    if (!sent_.tuned || settings.rate != sent_.rate)
        spd_set_voice_rate(spd(connection_), serverScale(settings.rate));
    if (!sent_.tuned || settings.pitch != sent_.pitch)
        spd_set_voice_pitch(spd(connection_), serverScale(settings.pitch));
    if (!sent_.tuned || settings.volume != sent_.volume)
        spd_set_volume(spd(connection_), serverScale(settings.volume * 2 - 1));
    sent_ = settings;
}

} // namespace quillory
