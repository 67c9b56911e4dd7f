#include "files/LastGameFile.h"
#include "files/PuzzleFiles.h"
#include "platform/AppPaths.h"
#include "platform/Cipher.h"
#include "platform/RuntimeError.h"
#include "platform/TextCodec.h"
#include "platform/WholeFileSave.h"

#include <QDir>
#include <QSaveFile>

namespace quillory {

QString PuzzleFiles::masterListPassword() {
    QString key;
    return encipherText(lock_.masterValue, key, lock_.fixedKey);
}

std::optional<QString> PuzzleFiles::decipheredPassword() const {
    try {
        QString key;
        return decipherText(doc_.listPassword, key, lock_.fixedKey);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// A list stored with no password at all (a password line holding only "Password ") had
// none set: it is open, as a new list is.
bool PuzzleFiles::listUnlocked() const {
    return doc_.listPassword.isEmpty() || decipheredPassword() == lock_.masterValue;
}

// The master value opens only a list whose own password it is; it is never compared
// with what is typed.
bool PuzzleFiles::passListLock() {
    if (listUnlocked())
        return true;
    const std::optional<QString> password = decipheredPassword();
    // Nobody could ever type a password that cannot be read, so it locks nothing: the
    // teacher is told and given the list, and can set a new password.
    if (!password) {
        dialogs_.messageBox(QStringLiteral("The password stored with this list cannot be read: "
                                           "the file is damaged. The list is opened without a "
                                           "password; choose Tools, Set Password to lock it "
                                           "again."),
                            MessageButtons::Ok, MessageIcon::Exclamation);
        return true;
    }
    const std::optional<QString> answer = dialogs_.inputBox(
        QStringLiteral("Enter Password to edit list:"), QStringLiteral("Password"), {}, true);
    if (!answer || answer->isEmpty())
        return false;
    if (*answer != *password) {
        dialogs_.messageBox(QStringLiteral("Password does not match!"), MessageButtons::Ok,
                            MessageIcon::Exclamation);
        return false;
    }
    return true;
}

// A password the file cannot hold would come back as something else and lock the teacher
// out of their own list. Until the save succeeds the list counts as modified, so the new
// password of a list with no file yet is not lost at closing.
void PuzzleFiles::onSetPasswordTriggered() {
    const std::optional<QString> answer =
        dialogs_.inputBox(QStringLiteral("Enter Password:"), QStringLiteral("PASSWORD"), {}, true);
    if (!answer || answer->isEmpty())
        return;
    for (QChar ch : *answer) {
        if (fromCodePage(toCodePage(QString(ch))) != QString(ch)) {
            dialogs_.messageBox(QStringLiteral("A password cannot hold \"%1\": a puzzle file "
                                               "cannot store it. The password was not changed.")
                                    .arg(ch),
                                MessageButtons::Ok, MessageIcon::Exclamation);
            return;
        }
    }
    QString key;
    doc_.listPassword = encipherText(*answer, key, lock_.fixedKey);
    doc_.setModified(true);
    if (doc_.importedUnsaved)
        saveFileAs();
    else if (!writeListTo(doc_.puzzleFilePath, true))
        doc_.setModified(false);
}

// Failures are not reported: the file only saves the next start a step.
void PuzzleFiles::writeLastGame() {
    const QString& path = doc_.puzzleFilePath;
    if (path.isEmpty() || doc_.importedUnsaved || path.endsWith(QLatin1String("txt")))
        return;
    QDir().mkpath(userCacheFolder());
    QSaveFile file(lastGamePath());
    if (file.open(QIODevice::WriteOnly) && quillory::writeLastGame(file, {path, doc_.puzzleKind}))
        commitWhole(file);
}

} // namespace quillory
