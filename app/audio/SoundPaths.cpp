#include "audio/SoundPaths.h"

#include "platform/AppPaths.h"

namespace quillory {
namespace {

const char* feedbackRelative(FeedbackFolder folder) {
    switch (folder) {
    case FeedbackFolder::GoodNewsVoices:
        return "/Pellaro/ENU/Ondo/GoodNews/";
    case FeedbackFolder::GoodSounds:
        return "/Pellaro/Sounds/Good/";
    case FeedbackFolder::BadNewsVoices:
        return "/Pellaro/ENU/Ondo/BadNews/";
    case FeedbackFolder::BadSounds:
        return "/Pellaro/Sounds/Bad/";
    case FeedbackFolder::Endings:
        return "/Pellaro/Ditties/Endings/";
    }
    return "/";
}

const char* promptName(Prompt prompt) {
    switch (prompt) {
    case Prompt::Out:
        return "out";
    case Prompt::AtEdge:
        return "atedge";
    case Prompt::OutOf:
        return "OutOf";
    case Prompt::Words:
        return "words";
    case Prompt::Congrats:
        return "congrats";
    case Prompt::YouGot:
        return "YouGot";
    case Prompt::Letters:
        return "letters";
    case Prompt::On:
        return "on";
    case Prompt::Off:
        return "off";
    }
    return "";
}

} // namespace

QString letterFile(const QString& code, LetterVoice voice) {
    const QString speaker =
        voice == LetterVoice::First ? QStringLiteral("Ondo") : QStringLiteral("Tamsel");
    return soundRoot() + QStringLiteral("/Pellaro/ENU/Keys/") + speaker + QStringLiteral("/Norm/") +
           code + QStringLiteral(".wav");
}

QString letterCode(QChar character) {
    if (character == u'*')
        return QStringLiteral("38s");
    return QString::number(character.toUpper().unicode(), 16).toUpper();
}

QString numberFile(const QString& number, NumberForm form) {
    return soundRoot() + QStringLiteral("/Pellaro/ENU/nums/Ondo/") + number +
           (form == NumberForm::PhraseEnd ? QStringLiteral("t.wav") : QStringLiteral("p.wav"));
}

QString promptFile(const QString& name) {
    return programFolder() + QStringLiteral("/enu/") + name + QStringLiteral(".wav");
}

QString promptFile(Prompt prompt) {
    return promptFile(QString::fromLatin1(promptName(prompt)));
}

QString feedbackFolder(FeedbackFolder folder) {
    return soundRoot() + QString::fromLatin1(feedbackRelative(folder));
}

} // namespace quillory
