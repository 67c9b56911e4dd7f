#include "files/PuzzleFiles.h"
#include "files/TextImport.h"
#include "platform/AppPaths.h"
#include "platform/BoundedFileRead.h"
#include "platform/WholeFileSave.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>

namespace quillory {

// The file is read whole before anything changes, so a file that cannot be read, or one
// that holds no word the list can use, leaves the list on screen as it was.
void PuzzleFiles::onImportTriggered() {
    if (!doc_.editing)
        return;
    const std::optional<QString> chosen =
        dialogs_.openFileName({QStringLiteral("Import Text File"),
                               rememberedFolder(settings::kImportFolder),
                               {},
                               kTextFilter});
    if (!chosen || chosen->isEmpty())
        return;
    // Only a regular file of a text list's size is read: a named pipe would hold the
    // window waiting for a writer, a device would never end.
    const BoundedRead bytes = readRegularFile(*chosen, kImportFileSizeLimit);
    if (!bytes.ok()) {
        QString why = describeReadError(bytes.error, *chosen, kImportFileSizeLimit);
        why.chop(1); // its full stop: the sentence goes on
        dialogs_.messageBox(u'(' + why + QStringLiteral(") improper file format!"),
                            MessageButtons::Ok, MessageIcon::Critical);
        return;
    }
    QBuffer file;
    file.setData(bytes.bytes);
    file.open(QIODevice::ReadOnly);
    const TextImportRead read = readTextImport(file);
    if (!read.readable) {
        dialogs_.messageBox(QStringLiteral("(") + file.errorString() +
                                QStringLiteral(") improper file format!"),
                            MessageButtons::Ok, MessageIcon::Critical);
    } else if (read.list.wordCount == 0) {
        reportNothingImported(*chosen, read);
    } else {
        askBeforeReplacing();
        replaceWithImport(*chosen, read);
        reportImportRefusals(read);
    }
}

void PuzzleFiles::reportNothingImported(const QString& path, const TextImportRead& read) {
    QString text = QStringLiteral("Nothing was imported from ") + path;
    if (read.empty)
        text += QStringLiteral(": the file holds no text.");
    else
        text +=
            QStringLiteral(": none of its words can be used.\n") + read.refusedLines.join(u'\n');
    text += QStringLiteral("\n\nThe list on screen is unchanged.");
    dialogs_.messageBox(text, MessageButtons::Ok, MessageIcon::Exclamation);
}

// An imported list starts unlocked, as a new list does: it never carries the lock of the
// list it replaces.
void PuzzleFiles::replaceWithImport(const QString& path, const TextImportRead& read) {
    form_.gridControl.hide();
    doc_.building = true;
    doc_.crosswordSource = {};
    doc_.list = read.list;
    doc_.listPassword = masterListPassword();
    doc_.puzzleFilePath = withExtension(path, QStringLiteral("txt"));
    emit listImported();
    const bool clues = doc_.list.hasClues();
    form_.menu.mnuViewCrossWord->setEnabled(clues);
    form_.menu.mnuViewWordSearchWithClues->setEnabled(clues);
    form_.menu.mnuViewWordSearch->setEnabled(true);
    bool reshuffle = true;
    driver_.fillGrid(reshuffle);
    driver_.buildPlacedWordList();
    form_.gridControl.hide();
    form_.lblTitle.setText(doc_.category());
    form_.menu.mnuFileSave->setEnabled(true);
    rememberFolder(settings::kImportFolder, path);
    doc_.building = false;
    doc_.importedUnsaved = true;
    form_.setWindowTitle(doc_.category() + QStringLiteral(" - Imported File - Quillory"));
}

void PuzzleFiles::reportImportRefusals(const TextImportRead& read) {
    QStringList parts;
    if (!read.refusedLines.isEmpty())
        parts << QStringLiteral("These lines were not imported:\n") + read.refusedLines.join(u'\n');
    if (read.pairingSlipLine > 0) {
        parts << QStringLiteral("From line %1 on, words may have been read as clues: each word "
                                "needs its clue on the next line, or an empty line when it has "
                                "none.")
                     .arg(read.pairingSlipLine);
    }
    if (!read.wordsWithoutClue.isEmpty()) {
        parts << QStringLiteral("These words were imported without a clue:\n") +
                     read.wordsWithoutClue.join(u'\n');
    }
    if (read.truncated) {
        parts << QStringLiteral("The file holds more than %1 words: only the first %1 were "
                                "imported.")
                     .arg(kListCapacity);
    }
    if (!parts.isEmpty())
        dialogs_.messageBox(parts.join(QStringLiteral("\n\n")), MessageButtons::Ok,
                            MessageIcon::Exclamation);
}

// The program's own folder is not writable here, so the export goes to the puzzle
// folder. A locked list's answers are written only for someone who knows its password.
void PuzzleFiles::exportWordList() {
    if (!listUnlocked() && !passListLock())
        return;
    QDir().mkpath(puzzleFolder());
    const QString path = puzzleFolder() + u'/' + kExportFileName;
    QSaveFile file(path);
    std::optional<QString> failure;
    if (!file.open(QIODevice::WriteOnly) || !writeWordListExport(file, doc_.list))
        failure = file.errorString();
    else
        failure = commitWhole(file);
    if (failure) {
        dialogs_.messageBox(QStringLiteral("The word list could not be written to ") + path +
                                QStringLiteral(": ") + *failure,
                            MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    dialogs_.messageBox(QStringLiteral("The word list was written to ") + path, MessageButtons::Ok,
                        MessageIcon::Information);
}

} // namespace quillory
