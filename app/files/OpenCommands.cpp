#include "crosswordfiles/CrosswordFile.h"
#include "crosswordfiles/StandardCrosswordDocument.h"
#include "files/LastGameFile.h"
#include "files/PuzzleFile.h"
#include "files/PuzzleFiles.h"
#include "platform/AppPaths.h"
#include "platform/BoundedFileRead.h"
#include "platform/RuntimeError.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace quillory {
namespace {

// A crossword file may be larger than any list of ours: its readers keep to their own cap.
qint64 sizeLimitFor(const QString& path) {
    return isCrosswordFileName(path) ? kMaxCrosswordFileBytes : kPuzzleFileSizeLimit;
}

QString refusalOf(const QString& path, const QString& reason) {
    return QStringLiteral("The file ") + path + QStringLiteral(" could not be opened: ") + reason;
}

} // namespace

// The save prompt comes before any list is replaced. Once the user has answered, the old
// list is settled: a failed open must not write it into the file that failed.
void PuzzleFiles::askBeforeReplacing() {
    emit listAboutToBeReplaced();
    doc_.setModified(false);
}

void PuzzleFiles::onOpenTriggered() {
    const std::optional<QString> chosen = dialogs_.openFileName(
        {QStringLiteral("Open"), rememberedFolder(settings::kOpenFolder), {}, kOpenFilter});
    if (!chosen || chosen->isEmpty())
        return;
    openChosenFile(*chosen);
}

void PuzzleFiles::openChosenFile(const QString& path) {
    rememberFolder(settings::kOpenFolder, path);
    replaceListWithFile(path);
}

void PuzzleFiles::openHandedOverFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        dialogs_.messageBox(QStringLiteral("The file ") + path +
                                QStringLiteral(" could not be opened: it does not exist."),
                            MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    openChosenFile(path);
}

// The list on screen gives way (with the save question) to the one in the file. A file
// that cannot be read at all is refused first, so the refusal costs the user nothing.
void PuzzleFiles::replaceListWithFile(const QString& path) {
    const BoundedRead bytes = readRegularFile(path, sizeLimitFor(path));
    if (!bytes.ok()) {
        dialogs_.messageBox(describeReadError(bytes.error, path, sizeLimitFor(path)) +
                                QStringLiteral("\n\nThe list on screen is unchanged."),
                            MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    if (looksLikeCrosswordFile(bytes.bytes, path)) {
        replaceWithCrosswordFile(path, bytes.bytes);
        return;
    }
    askBeforeReplacing();
    doc_.crosswordSource = {};
    doc_.puzzleFilePath = path;
    emit listReplaced();
    doc_.list = WordList();
    doc_.play.foundCount = 0;
    doc_.listPassword.clear();
    beginOpen();
    emit puzzleFileRead(path, bytes.bytes);
    showPuzzleFrom(bytes.bytes);
}

// A crossword file is read in full before anything on screen changes: a file refused (a
// rebus, a wrong checksum, a barred grid) leaves the puzzle on screen as it was.
void PuzzleFiles::replaceWithCrosswordFile(const QString& path, const QByteArray& bytes) {
    const CrosswordFileRead read = readCrosswordBytes(bytes, path);
    if (!read.ok()) {
        dialogs_.messageBox(refusalOf(path, read.reason) +
                                QStringLiteral("\n\nThe puzzle on screen is unchanged."),
                            MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    askBeforeReplacing();
    emit listReplaced();
    putInDocument(doc_, read.puzzle, path);
    emit puzzleFileRead(path, bytes);
    views_.showCrossword();
}

// The start-up open: a refused crossword file leaves a new list, as a refused list does.
bool PuzzleFiles::showCrosswordFile(const QString& path, const QByteArray& bytes) {
    if (!looksLikeCrosswordFile(bytes, path))
        return false;
    const CrosswordFileRead read = readCrosswordBytes(bytes, path);
    if (!read.ok()) {
        failOpen(refusalOf(path, read.reason), MessageIcon::Exclamation);
        return true;
    }
    emit listReplaced();
    putInDocument(doc_, read.puzzle, path);
    emit puzzleFileRead(path, bytes);
    views_.showCrossword();
    return true;
}

void PuzzleFiles::openPuzzleFile(const QString& path) {
    beginOpen();
    try {
        doc_.puzzleFilePath = chooseStartFile(path);
    } catch (const RuntimeError& error) {
        failOpen(error.description(), MessageIcon::None);
        return;
    }
    if (!QFileInfo::exists(doc_.puzzleFilePath)) {
        doc_.building = false;
        emit noListOpened();
        return;
    }
    // Read only when it is a regular file of a puzzle's size: a named pipe would wait for
    // a writer that may never come, a device would never end, and a huge file would fill
    // the memory before it was found to be no puzzle.
    const QString opened = doc_.puzzleFilePath;
    const BoundedRead bytes = readRegularFile(opened, sizeLimitFor(opened));
    if (!bytes.ok()) {
        failOpen(describeReadError(bytes.error, opened, sizeLimitFor(opened)),
                 MessageIcon::Exclamation);
        return;
    }
    if (showCrosswordFile(opened, bytes.bytes))
        return;
    doc_.crosswordSource = {};
    emit puzzleFileRead(opened, bytes.bytes);
    showPuzzleFrom(bytes.bytes);
}

void PuzzleFiles::beginOpen() {
    doc_.editing = false;
    doc_.play.puzzleComplete = false;
    form_.gridControl.hide();
    doc_.building = true;
}

void PuzzleFiles::showPuzzleFrom(const QByteArray& bytes) {
    if (!loadPuzzle(bytes))
        return;
    // A list with no words has no puzzle to lay out: the teacher fills it in the editor.
    if (doc_.list.wordCount == 0) {
        doc_.building = false;
        emit emptyListOpened();
        return;
    }
    bool reshuffle = true;
    driver_.fillGrid(reshuffle);
    driver_.buildPlacedWordList();
    doc_.building = false;
    buildChosenView();
}

// The named file, else the puzzle of the last run (in the kind it was shown), else the
// first puzzle file of the puzzle folder.
QString PuzzleFiles::chooseStartFile(const QString& path) {
    if (!path.isEmpty())
        return path;
    const QString gamePath = lastGamePath();
    if (QFileInfo::exists(gamePath)) {
        const BoundedRead bytes = readRegularFile(gamePath, kLastGameFileSizeLimit);
        if (!bytes.ok()) {
            throw RuntimeError::of(kErrPathFileAccess, describeReadError(bytes.error, gamePath,
                                                                         kLastGameFileSizeLimit));
        }
        QBuffer lastGame;
        lastGame.setData(bytes.bytes);
        lastGame.open(QIODevice::ReadOnly);
        const LastGameRead read = readLastGame(lastGame);
        if (read.status != LastGameRead::Status::Ok) {
            throw RuntimeError::of(kErrInvalidArgument,
                                   gamePath +
                                       QStringLiteral(" does not name a puzzle kind on line 2"));
        }
        doc_.puzzleKind = read.game.puzzleKind;
        if (QFileInfo(read.game.puzzleFilePath).isFile())
            return read.game.puzzleFilePath;
    }
    const QString first = firstPuzzleInFolder();
    return first.isEmpty() ? doc_.puzzleFilePath : first;
}

// Sorted by name, so the same folder always gives the same puzzle.
QString PuzzleFiles::firstPuzzleInFolder() const {
    const QDir folder(puzzleFolder());
    const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        if (file.suffix().compare(QLatin1String("qyl"), Qt::CaseInsensitive) == 0)
            return file.absoluteFilePath();
    }
    return {};
}

bool PuzzleFiles::loadPuzzle(const QByteArray& bytes) {
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    const PuzzleFileRead read = readPuzzleFile(file, lock_.fixedKey);
    if (read.status == PuzzleFileRead::Status::NotPuzzleFile) {
        failOpen(doc_.puzzleFilePath +
                     QStringLiteral(" is a non-Quillory file, or this file has been corrupted!"),
                 MessageIcon::Exclamation);
        return false;
    }
    if (read.status != PuzzleFileRead::Status::Ok) {
        failOpen(doc_.puzzleFilePath + QStringLiteral(" could not be opened: ") + describe(read),
                 MessageIcon::None);
        return false;
    }
    emit listReplaced();
    doc_.list = read.list;
    doc_.listPassword = read.listPassword;
    doc_.importedUnsaved = false;
    doc_.play.foundCount = 0;
    if (!read.refusedWords.isEmpty()) {
        dialogs_.messageBox(QStringLiteral("These words of the file cannot be used in a puzzle "
                                           "and were left out:\n") +
                                read.refusedWords.join(u'\n'),
                            MessageButtons::Ok, MessageIcon::Exclamation);
    }
    return true;
}

void PuzzleFiles::failOpen(const QString& message, MessageIcon icon) {
    dialogs_.messageBox(message, MessageButtons::Ok, icon);
    doc_.building = false;
    doc_.setModified(false);
    emit noListOpened();
}

// A list whose first word has no clue can only be a word search; otherwise the kind of
// the view on screen (or of the last run) decides.
void PuzzleFiles::buildChosenView() {
    if (doc_.list.clues[0] == kNoClue)
        doc_.puzzleKind = kWordSearchKind;
    switch (doc_.puzzleKind) {
    case kCrosswordKind:
        views_.showCrossword();
        break;
    case kWordSearchCluesKind:
        views_.showWordSearchWithClues();
        break;
    case kWordSearchKind:
        views_.showWordSearch();
        break;
    default:
        // No kind yet, or one this program does not know: the list decides.
        if (doc_.list.hasClues())
            views_.showCrossword();
        else
            views_.showWordSearch();
        break;
    }
}

} // namespace quillory
