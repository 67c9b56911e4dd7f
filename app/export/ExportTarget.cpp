#include "export/ExportTarget.h"

#include "platform/WholeFileSave.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace quillory {
namespace {

// A file as the system knows it, whatever path or link reaches it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    bool sameFileAs(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
};

// Follows symbolic links, as writing through the path would. Nothing when no file is there.
std::optional<FileIdentity> identityOf(const QString& path) {
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_mode};
}

std::optional<FileIdentity> identityOfStandardOutput() {
    struct stat info {};
    if (::fstat(STDOUT_FILENO, &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_mode};
}

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

// The output may be neither the list nor the password file: the export would replace the
// very file it reads.
std::optional<QString> sameAsAnInput(const QString& shownOutput, const FileIdentity& target,
                                     const ExportOptions& options) {
    const std::pair<QString, QString> inputs[] = {
        {QStringLiteral("the list "), options.input},
        {QStringLiteral("the password file "), options.passwordFile}};
    for (const auto& [what, path] : inputs) {
        const auto input = identityOf(path);
        if (input && input->sameFileAs(target))
            return shownOutput + QStringLiteral(" is ") + what + path +
                   QStringLiteral(" itself: the export would replace it; choose another "
                                  "output file");
    }
    return std::nullopt;
}

std::optional<QString> refusedStandardOutput(const ExportOptions& options) {
    const QString shown = QStringLiteral("the standard output");
    const auto target = identityOfStandardOutput();
    if (!target)
        return shown + QStringLiteral(" is closed");
    if (auto why = sameAsAnInput(shown, *target, options))
        return why;
    if (options.format == ExportFormat::Pdf && ::isatty(STDOUT_FILENO))
        return shown + QStringLiteral(" is a terminal: send the PDF to a file or a pipe");
    return std::nullopt;
}

std::optional<QString> writeStandardOutput(const QByteArray& bytes) {
    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return out.errorString();
    if (out.write(bytes) != bytes.size() || !out.flush())
        return out.errorString();
    return std::nullopt;
}

} // namespace

std::optional<QString> refusedOutput(const ExportOptions& options) {
    if (options.output == kStandardOutputName)
        return refusedStandardOutput(options);
    const auto target = identityOf(options.output);
    if (!target)
        return std::nullopt; // a new file
    if (auto why = sameAsAnInput(options.output, *target, options))
        return why;
    if (!S_ISREG(target->mode))
        return options.output + QStringLiteral(" is ") + kindOf(target->mode) +
               QStringLiteral(", not a regular file: the export writes only a new file or "
                              "replaces a regular one (-o - writes to the standard output)");
    return std::nullopt;
}

std::optional<QString> writeExport(const QString& output, const QByteArray& bytes) {
    if (output == kStandardOutputName) {
        if (auto why = writeStandardOutput(bytes))
            return QStringLiteral("the standard output cannot be written: ") + *why;
        return std::nullopt;
    }
    if (auto why = writeWholeFile(output, bytes))
        return output + QStringLiteral(" cannot be written: ") + *why;
    return std::nullopt;
}

} // namespace quillory
