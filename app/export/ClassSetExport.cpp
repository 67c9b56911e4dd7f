#include "export/ClassSetExport.h"

#include "crosswordfiles/CrosswordFile.h"
#include "export/CrosswordFileExport.h"
#include "export/ExportRender.h"
#include "export/ExportStop.h"
#include "export/ExportTarget.h"
#include "export/TerminalPassword.h"
#include "files/LockSettings.h"
#include "files/PuzzleFile.h"
#include "platform/BoundedFileRead.h"
#include "platform/Cipher.h"
#include "platform/RuntimeError.h"

#include <QBuffer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <random>

namespace quillory {
namespace {

std::optional<ExportStop> readList(const QString& path, const QByteArray& bytes,
                                   const LockSettings& lock, PuzzleFileRead& read) {
    if (bytes.size() > kMaxListBytes)
        return ExportStop{kExitUnreadable,
                          describeReadError(FileReadError::TooLarge, path, kMaxListBytes)};
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    read = readPuzzleFile(file, lock.fixedKey);
    if (read.status == PuzzleFileRead::Status::NotPuzzleFile)
        return ExportStop{kExitUnreadable, path + QStringLiteral(" is not a puzzle file")};
    if (read.status != PuzzleFileRead::Status::Ok)
        return ExportStop{kExitUnreadable,
                          path + QStringLiteral(" cannot be read: ") + describe(read)};
    if (read.list.wordCount == 0)
        return ExportStop{kExitUnreadable, path + QStringLiteral(" holds no words")};
    return std::nullopt;
}

ExportView viewFor(const ExportOptions& options, const WordList& list) {
    if (options.view != ExportView::FromList)
        return options.view;
    return list.hasClues() ? ExportView::Crossword : ExportView::WordSearch;
}

bool needsAnswers(const ExportOptions& options) {
    return options.answers || options.format == ExportFormat::Txt ||
           options.format == ExportFormat::Ipuz;
}

// A locked list's answers go out only with its password; the master value that marks an
// unlocked list is never taken for a typed password.
std::optional<ExportStop> checkPassword(const ExportOptions& options, const PuzzleFileRead& read,
                                        const LockSettings& lock,
                                        const PasswordPrompt& askPassword) {
    QString password;
    try {
        QString key;
        password = decipherText(read.listPassword, key, lock.fixedKey);
    } catch (const RuntimeError&) {
        return ExportStop{kExitUnreadable,
                          QStringLiteral("the password stored in ") + options.input +
                              QStringLiteral(" cannot be read: the file is damaged")};
    }
    if (password == lock.masterValue)
        return std::nullopt;
    std::optional<QString> given;
    if (!options.passwordFile.isEmpty()) {
        QString why;
        given = readPasswordFile(options.passwordFile, why);
        if (!given)
            return ExportStop{kExitBadArguments, QStringLiteral("--password-file: ") + why};
    } else {
        given = askPassword(QFileInfo(options.input).completeBaseName());
    }
    if (!given || given->isEmpty())
        return ExportStop{
            kExitWrongPassword,
            QStringLiteral("the list is locked: its answers are written only with its "
                           "password (give it on the terminal or with --password-file)")};
    if (*given != password)
        return ExportStop{kExitWrongPassword,
                          QStringLiteral("wrong password for ") + options.input};
    return std::nullopt;
}

std::optional<ExportStop> writeOutput(const QString& path, const QByteArray& bytes) {
    if (auto why = writeExport(path, bytes))
        return ExportStop{kExitNotWritable, *why};
    return std::nullopt;
}

// Every file of a class set is checked, not only the pattern: "set-%n.qyl" could name the
// list itself.
std::optional<QString> refusedCopyOutput(const ExportOptions& options) {
    for (int number = 1; number <= options.copies; ++number) {
        ExportOptions copy = options;
        copy.output = copyFileName(options.output, number, options.copies);
        if (auto why = refusedOutput(copy))
            return why;
    }
    return std::nullopt;
}

quint32 clockSeed() {
    return std::random_device{}();
}

std::optional<ExportStop> writeCopy(const ExportOptions& options, const PuzzleFileRead& read,
                                    ExportView view, const ClassSetCopy& copy, const QString& path,
                                    QTextStream& err) {
    HeadlessPuzzle puzzle(err);
    puzzle.doc.listPassword = read.listPassword;
    QByteArray bytes;
    if (options.format == ExportFormat::Txt) {
        puzzle.doc.list = read.list;
    } else {
        puzzle.ask.avoid = copy.avoid;
        puzzle.build(read.list, options.input, view, copy.seed);
    }
    if (auto stop = renderExport(options, puzzle.doc, puzzle.shown, bytes))
        return stop;
    return writeOutput(path, bytes);
}

std::optional<ExportStop> writeCopies(const ExportOptions& options, const PuzzleFileRead& read,
                                      ExportView view, QTextStream& err) {
    const quint32 first = options.seed.value_or(clockSeed());
    const ClassSet set = options.copies > 1 ? classSet(read.list, first, options.copies)
                                            : ClassSet{{ClassSetCopy{first, {}}}, 1};
    if (set.distinct < options.copies)
        err << "wrenly: " << options.input << " gives only " << set.distinct
            << " different crosswords: copies " << set.distinct + 1 << " to " << options.copies
            << " repeat them" << Qt::endl;
    for (int i = 0; i < set.copies.size(); ++i) {
        const QString path = copyFileName(options.output, i + 1, options.copies);
        if (auto stop = writeCopy(options, read, view, set.copies[i], path, err))
            return stop;
    }
    return std::nullopt;
}

std::optional<ExportStop> exportList(const ExportOptions& options, const QByteArray& bytes,
                                     QTextStream& err, const PasswordPrompt& askPassword) {
    const LockSettings lock = LockSettings::read(SettingsStore());
    PuzzleFileRead read;
    if (auto stop = readList(options.input, bytes, lock, read))
        return stop;
    // Before the password is asked: a teacher should not type it for nothing.
    if (auto why = refusedCopyOutput(options))
        return ExportStop{kExitNotWritable, *why};
    const ExportView view = viewFor(options, read.list);
    if (view != ExportView::WordSearch && options.format != ExportFormat::Txt &&
        !read.list.hasClues())
        return ExportStop{kExitBadArguments,
                          options.input + QStringLiteral(" has no clues, so it makes only a "
                                                         "word search: use --view wordsearch")};
    if (needsAnswers(options)) {
        if (auto stop = checkPassword(options, read, lock, askPassword))
            return stop;
    }
    return writeCopies(options, read, view, err);
}

// The input is read once, whole: a named pipe or a device given in its place would hold
// the export or fill the memory. A crossword file is told by its name or its content, and
// anything else is taken for one of our lists.
std::optional<ExportStop> exportInput(const ExportOptions& options, QTextStream& err,
                                      const PasswordPrompt& askPassword) {
    const QString& path = options.input;
    const qint64 cap = std::max(kMaxListBytes, kMaxCrosswordFileBytes);
    const BoundedRead input = readRegularFile(path, cap);
    if (!input.ok())
        return ExportStop{
            kExitUnreadable,
            describeReadError(input.error, path, isCrosswordFileName(path) ? cap : kMaxListBytes)};
    if (looksLikeCrosswordFile(input.bytes, path))
        return exportCrosswordFile(options, input.bytes, err);
    return exportList(options, input.bytes, err, askPassword);
}

} // namespace

// Each copy is the best layout of its seed that none of the copies before it has, so a
// list whose best layouts are few still gives a set that differs.
ClassSet classSet(const WordList& list, quint32 firstSeed, int copies) {
    QStringList words;
    for (int i = 0; i < list.wordCount; ++i)
        words << list.words[i];
    // A seed whose every try repeats a copy is passed over; after this many seeds in all,
    // the list is taken to have no other crossword to give.
    const int budget = std::max(64, 4 * copies);
    ClassSet set;
    QSet<QString> made;
    for (int tried = 0; tried < budget && set.copies.size() < copies; ++tried) {
        const quint32 seed = firstSeed + static_cast<quint32>(tried);
        const QString key = layoutKey(
            generateLayout(words, seed, {kDefaultGridAreaWidth, kDefaultGridAreaHeight}, made));
        if (made.contains(key))
            continue;
        set.copies << ClassSetCopy{seed, made};
        made.insert(key);
    }
    set.distinct = static_cast<int>(set.copies.size());
    for (int i = 0; set.copies.size() < copies; ++i)
        set.copies << set.copies[i];
    return set;
}

QString copyFileName(const QString& pattern, int number, int copies) {
    if (copies <= 1)
        return pattern;
    const int width = static_cast<int>(QString::number(copies).size());
    const QString shown = QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
    if (pattern.contains(QLatin1String("%n")))
        return QString(pattern).replace(QLatin1String("%n"), shown);
    const QFileInfo info(pattern);
    const QString suffix = info.suffix();
    const QString stem =
        suffix.isEmpty() ? pattern : pattern.left(pattern.size() - suffix.size() - 1);
    return stem + u'-' + shown + (suffix.isEmpty() ? QString() : u'.' + suffix);
}

HeadlessPuzzle::HeadlessPuzzle(QTextStream& err) : dialogs(err) {
    // The grid's cells take the size they have on a common screen.
    shown.screenWidthPx = 1920;
}

// As opening a puzzle file builds it: laid out with a shuffle, then the view.
void HeadlessPuzzle::build(const WordList& list, const QString& filePath, ExportView view,
                           quint32 seed) {
    doc.list = list;
    doc.puzzleFilePath = filePath;
    doc.editing = false;
    layouts_.seed(seed);
    filler_.seed(seed);
    try {
        bool reshuffle = true;
        layOutList(doc, shown, layouts_, reshuffle, ask);
        findPlacedWords(doc);
        switch (view) {
        case ExportView::Crossword:
        case ExportView::FromList:
            buildCrossword(doc, shown);
            break;
        case ExportView::WordSearchClues:
            buildWordSearch(doc, shown, kWordSearchCluesKind, filler_);
            break;
        case ExportView::WordSearch:
            buildWordSearch(doc, shown, kWordSearchKind, filler_);
            break;
        }
    } catch (const std::exception& error) {
        reportError(dialogs, error, QStringLiteral("build"), ErrorOwner::MainForm);
    }
}

int runExport(const ExportOptions& options, QTextStream& err, const PasswordPrompt& askPassword) {
    const std::optional<ExportStop> stop = exportInput(options, err, askPassword);
    if (!stop)
        return kExitDone;
    err << "wrenly: " << stop->why << Qt::endl;
    return stop->code;
}

int runExportAskingOnTerminal(const ExportOptions& options, QTextStream& err) {
    return runExport(options, err, [&err](const QString& listName) {
        return askPasswordOnTerminal(listName, err);
    });
}

} // namespace quillory
