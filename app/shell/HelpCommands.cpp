#include "shell/HelpCommands.h"

#include "audio/Announcer.h"
#include "platform/AppPaths.h"
#include "platform/RuntimeError.h"
#include "shell/ShellServices.h"
#include "shell/VersionInfo.h"

#include <QFileInfo>

namespace quillory {
namespace {

QString programVersion() {
    return QString::fromLatin1(kProgramVersion);
}

QString title() {
    return QString::fromLatin1(kApplicationTitle);
}

void inform(ModalDialogs& dialogs, const QString& text) {
    dialogs.messageBox(text, MessageButtons::Ok, MessageIcon::Information);
}

} // namespace

AboutTexts aboutTexts() {
    return {QStringLiteral("About Quillory"),
            title() + u' ' + programVersion() + QStringLiteral("\r\n") +
                QString::fromUtf8(kLegalNotice) + QStringLiteral(", ") +
                QString::fromUtf8(kCompanyName),
            QString::fromUtf8(kFileDescription)};
}

QString helpDocumentPath() {
    return programFolder() + QStringLiteral("/wrenly_doc.htm");
}

QString updatedMessage() {
    return title() + QStringLiteral(" version ") + programVersion() +
           QStringLiteral(" has been successfully installed.");
}

void showHelpTopics(ModalDialogs& dialogs) {
    const QString path = helpDocumentPath();
    if (!QFileInfo(path).isFile()) {
        dialogs.messageBox(kHelpNotAvailable, MessageButtons::Ok, MessageIcon::None);
        return;
    }
    // Silence after F1 would leave a blind user waiting for a window that never comes.
    if (!dialogs.openWithDesktop(QUrl::fromLocalFile(path)))
        inform(dialogs, QStringLiteral("The Help file could not be opened: no program on this "
                                       "computer opens web pages. It is at ") +
                            path);
}

void showAbout(Announcer& audio, ModalDialogs& dialogs) {
    const AboutTexts texts = aboutTexts();
    // One utterance: a later one would cut the first short.
    dialogs.aboutBox(texts.caption, texts.title, texts.description, [&audio, texts] {
        audio.announce(Cue::spoken(texts.title + u'\n' + texts.description));
    });
}

namespace {

void showAnswer(qint32 status, UpdateComponent& updater, ModalDialogs& dialogs,
                ShellServices& services) {
    if (status == 1) {
        inform(dialogs, QStringLiteral("Version ") + programVersion() +
                            QStringLiteral(" is the latest update and you are running it!!"));
        return;
    }
    // A check the user asked for always answers, even when it could not be made.
    if (status != 0) {
        inform(dialogs, QStringLiteral("The check for updates could not be made: ") +
                            updater.failure() + u'.');
        return;
    }
    if (const qint32 pending = updater.pendingUpdate()) {
        updater.runUpdate(pending);
        return;
    }
    const qint32 fetched = updater.fetchUpdate(QStringLiteral("0"));
    if (fetched == 0) {
        services.closeAllForms(true);
        return;
    }
    updater.runUpdate(fetched);
}

void call(const std::function<void()>& hook) {
    if (hook)
        hook();
}

} // namespace

void runUpdateCheck(bool showResult, UpdateComponent& updater, ModalDialogs& dialogs,
                    ShellServices& services, UpdateCheckView view) {
    try {
        updater.setProduct(QStringLiteral("wrenly"), title(), programVersion(), QString());
        updater.setProgramFolder(programFolder());
        updater.prepareCheck(true, 0);
        if (!showResult)
            return;
        if (view.checking)
            view.checking(kCheckingForUpdates);
        updater.startCheck([&updater, &dialogs, &services, view](qint32 status) {
            call(view.answering);
            try {
                showAnswer(status, updater, dialogs, services);
            } catch (const RuntimeError& error) {
                reportError(dialogs, error, QStringLiteral("InitCU"), ErrorOwner::MainModule);
            }
            call(view.answered);
        });
    } catch (const RuntimeError& error) {
        reportError(dialogs, error, QStringLiteral("InitCU"), ErrorOwner::MainModule);
    }
}

} // namespace quillory
