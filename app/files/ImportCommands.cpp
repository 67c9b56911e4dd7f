#include "editor/WordListEditor.h"
#include "files/PuzzleFiles.h"
#include "files/TextImport.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace quillory {

// The file is read whole before anything changes, so a file that cannot be read leaves
// the list on screen as it was.
void PuzzleFiles::mnuFileImport_Click() {
    if (!doc_.editing)
        return;
    state_.hookActive = false;
    const std::optional<QString> chosen =
        dialogs_.openFileName({QStringLiteral("Import Text File"),
                               rememberedFolder(QStringLiteral("ICurDir")),
                               {},
                               kTextFilter});
    if (!chosen || chosen->isEmpty()) {
        restoreHook();
        return;
    }
    QFile file(*chosen);
    const TextImportRead read =
        file.open(QIODevice::ReadOnly) ? readTextImport(file) : TextImportRead{false, {}, {}, {}};
    if (!read.readable) {
        dialogs_.messageBox(QStringLiteral("(") + file.errorString() +
                                QStringLiteral(") improper file format!"),
                            MessageButtons::Ok, MessageIcon::Critical);
        restoreHook();
        return;
    }
    askBeforeReplacing();
    replaceWithImport(*chosen, read);
    reportImportRefusals(read);
    restoreHook();
}

// An imported list starts unlocked, as a new list does: it never carries the lock of the
// list it replaces.
void PuzzleFiles::replaceWithImport(const QString& path, const TextImportRead& read) {
    form_.MSFlexGridQLW.hide();
    doc_.building = true;
    doc_.list = read.list;
    doc_.listPassword = masterListPassword();
    doc_.puzzleFilePath = withExtension(path, QStringLiteral("txt"));
    editor_->showImportedList();
    const bool clues = doc_.list.hasClues();
    form_.menu.mnuViewCrossWord->setEnabled(clues);
    form_.menu.mnuViewWordSearchWithClues->setEnabled(clues);
    form_.menu.mnuViewWordSearch->setEnabled(true);
    bool reshuffle = true;
    driver_.fillGrid(reshuffle);
    driver_.buildPlacedWordList();
    form_.MSFlexGridQLW.hide();
    form_.lblTitle.setText(doc_.category());
    form_.menu.mnuFileSave->setEnabled(true);
    rememberFolder(QStringLiteral("ICurDir"), path);
    doc_.building = false;
    doc_.importedUnsaved = true;
    form_.setWindowTitle(doc_.category() + QStringLiteral(" - Imported File - Quillory"));
}

void PuzzleFiles::reportImportRefusals(const TextImportRead& read) {
    QStringList parts;
    if (!read.refusedLines.isEmpty())
        parts << QStringLiteral("These lines were not imported:\n") + read.refusedLines.join(u'\n');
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
    const bool written =
        file.open(QIODevice::WriteOnly) && writeWordListExport(file, doc_.list) && file.commit();
    if (!written) {
        dialogs_.messageBox(QStringLiteral("The word list could not be written to ") + path +
                                QStringLiteral(": ") + file.errorString(),
                            MessageButtons::Ok, MessageIcon::Exclamation);
    }
}

} // namespace quillory
