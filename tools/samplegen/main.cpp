// Turns the sample word lists, kept in the repository as readable text in the import
// format, into the puzzle files the program installs. They are written by the program's
// own writer, unlocked, so they open exactly as a list the teacher saved would.
#include "files/LockSettings.h"
#include "files/PuzzleFile.h"
#include "files/TextImport.h"
#include "platform/Cipher.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

using namespace quillory;

namespace {

// A sample that loses a word on the way would be a sample with a gap in it: any refusal
// stops the build.
bool convert(const QString& source, const QString& target, const QString& listPassword,
             QTextStream& err) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        err << source << ": " << in.errorString() << Qt::endl;
        return false;
    }
    const TextImportRead read = readTextImport(in);
    if (!read.readable || read.truncated || !read.refusedLines.isEmpty() ||
        read.list.wordCount == 0) {
        err << source << ": not a clean word list " << read.refusedLines.join(QStringLiteral("; "))
            << Qt::endl;
        return false;
    }
    const LockSettings lock;
    QString key;
    const QString password =
        encipherText(listPassword.isEmpty() ? lock.masterValue : listPassword, key, lock.fixedKey);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) ||
        writePuzzleFile(out, read.list, password, lock.fixedKey).status !=
            PuzzleFileWrite::Status::Ok ||
        !out.commit()) {
        err << target << ": " << out.errorString() << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

// quillory-samplegen SOURCE.txt TARGET.qyl [PASSWORD]: with a password the list is
// locked, as the tests need one.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 && args.size() != 4) {
        err << "usage: quillory-samplegen SOURCE.txt TARGET.qyl [PASSWORD]" << Qt::endl;
        return 2;
    }
    return convert(args[1], args[2], args.value(3), err) ? 0 : 1;
}
