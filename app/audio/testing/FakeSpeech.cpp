#include "audio/testing/FakeSpeech.h"

namespace quillory::testing {

void FakeSpeech::startSpeech(qint32, const QString&, qint32, qint32) {
    calls.append(QStringLiteral("startSpeech"));
    if (startFailure)
        throw *startFailure;
}

void FakeSpeech::speakText(const QString& text) {
    calls.append(QStringLiteral("speakText ") + text);
    if (selfVoicing)
        spoken.append(text);
}

void FakeSpeech::speakAsked(const QString& text) {
    calls.append(QStringLiteral("speakAsked ") + text);
    if (unavailable)
        throw RuntimeError::of(kErrComponentUnavailable, QStringLiteral("no engine"));
    spoken.append(text);
}

void FakeSpeech::endSpeech() {
    calls.append(QStringLiteral("endSpeech"));
}

void FakeSpeech::speechCue() {
    calls.append(QStringLiteral("speechCue"));
}

void FakeSpeech::speechSettingsDialog() {
    calls.append(QStringLiteral("speechSettingsDialog"));
}

void FakeSpeech::setSelfVoicing(bool on) {
    calls.append(on ? QStringLiteral("setSelfVoicing on") : QStringLiteral("setSelfVoicing off"));
    selfVoicing = on;
}

void FakeSpeech::releaseSpeech() {
    calls.append(QStringLiteral("releaseSpeech"));
}

} // namespace quillory::testing
