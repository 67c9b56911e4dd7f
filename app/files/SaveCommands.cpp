#include "files/PuzzleFile.h"
#include "files/PuzzleFiles.h"
#include "platform/WholeFileSave.h"

#include <QFileInfo>
#include <QSaveFile>

namespace quillory {

PuzzleFiles::PuzzleFiles(PuzzleDocument& doc, MainFormModel& form, ModalDialogs& dialogs,
                         SettingsStore& settings, GenerationDriver& driver, BuildServices& views,
                         Announcer& audio)
    : doc_(doc), form_(form), dialogs_(dialogs), settings_(settings), driver_(driver),
      views_(views), audio_(audio), lock_(LockSettings::read(settings)) {}

// The file is written beside the old one and replaces it only once complete, so a full
// disk or a crash never leaves half a list behind.
std::optional<QString> PuzzleFiles::writeListTo(const QString& path, bool mustExist) {
    if (path.isEmpty())
        return QStringLiteral("the list has no file yet.");
    if (mustExist && !QFileInfo(path).isFile())
        return QStringLiteral("the file no longer exists.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const PuzzleFileWrite written =
        writePuzzleFile(file, doc_.list, doc_.listPassword, lock_.fixedKey);
    if (written.status == PuzzleFileWrite::Status::EmptyWord) {
        file.cancelWriting();
        return QStringLiteral("word %1 of the list is empty. Give it a word or delete it.")
            .arg(written.entry);
    }
    if (written.status != PuzzleFileWrite::Status::Ok)
        return file.errorString();
    return commitWhole(file);
}

void PuzzleFiles::reportSaveFailure(const QString& path, const QString& why) {
    const QString name = path.isEmpty() ? QStringLiteral("The list") : path;
    dialogs_.messageBox(name + QStringLiteral(" could not be saved: ") + why, MessageButtons::Ok,
                        MessageIcon::Exclamation);
}

void PuzzleFiles::onSaveTriggered() {
    if (doc_.puzzleFilePath.isEmpty())
        saveFileAs();
    else
        saveFile();
}

// Save rewrites the file the list came from and never creates one; an imported list has
// no puzzle file yet, so it goes through Save As.
void PuzzleFiles::saveFile() {
    if (doc_.importedUnsaved) {
        saveFileAs();
        return;
    }
    if (const auto why = writeListTo(doc_.puzzleFilePath, true)) {
        reportSaveFailure(doc_.puzzleFilePath, *why);
        return;
    }
    doc_.setModified(false);
}

// Only a complete write makes the list belong to the new file; after a failure the list
// stays modified, so closing still asks about it.
void PuzzleFiles::saveFileAs() {
    const QString proposed = proposedSaveName();
    const FileDialogRequest request{QStringLiteral("Save As"),
                                    proposed.isEmpty() ? rememberedFolder(settings::kSaveFolder)
                                                       : QString(),
                                    proposed, kPuzzleFilter};
    std::optional<QString> chosen = dialogs_.saveFileName(request);
    if (!chosen || chosen->isEmpty())
        return;
    // A name typed without an extension still makes a puzzle file, so that the file
    // manager opens it in this program.
    if (QFileInfo(*chosen).suffix().isEmpty())
        *chosen += QStringLiteral(".qyl");
    if (const auto why = writeListTo(*chosen, false)) {
        reportSaveFailure(*chosen, *why);
        return;
    }
    rememberFolder(settings::kSaveFolder, *chosen);
    doc_.puzzleFilePath = *chosen;
    form_.setWindowTitle(doc_.category() + QStringLiteral(" - Quillory"));
    form_.menu.mnuFileSave->setEnabled(true);
    doc_.setModified(false);
    doc_.importedUnsaved = false;
}

} // namespace quillory
