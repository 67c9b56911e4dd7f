#include "files/SampleLists.h"

#include "files/PuzzleFiles.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>

namespace quillory {

QString sampleFolder() {
    return programFolder() + QStringLiteral("/samples");
}

QList<SampleList> sampleLists(const QString& folder) {
    QList<SampleList> lists;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.qyl")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files)
        lists.append({file.completeBaseName(), file.absoluteFilePath()});
    return lists;
}

// Opens as File > Open does, without the dialog; the folder the user last opened from is
// left as it was, since the samples' folder is not theirs.
void PuzzleFiles::openSampleList(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        dialogs_.messageBox(QStringLiteral("The sample list ") + path +
                                QStringLiteral(" is not installed."),
                            MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    replaceListWithFile(path);
}

} // namespace quillory
