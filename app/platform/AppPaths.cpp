#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace quillory {
namespace {

QString fromEnvironment(const char* name) {
    return QDir::cleanPath(QString::fromLocal8Bit(qgetenv(name)));
}

} // namespace

QString programFolder() {
    if (qEnvironmentVariableIsSet("QUILLORY_DATA_DIR"))
        return fromEnvironment("QUILLORY_DATA_DIR");
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/quillory"));
}

QString soundRoot() {
    if (qEnvironmentVariableIsSet("QUILLORY_SOUND_ROOT"))
        return fromEnvironment("QUILLORY_SOUND_ROOT");
    return programFolder() + QStringLiteral("/common");
}

QString documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString puzzleFolder() {
    return documentsFolder() + QStringLiteral("/Quillory");
}

QString userCacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/quillory");
}

} // namespace quillory
