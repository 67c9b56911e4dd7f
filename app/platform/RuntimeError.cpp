#include "platform/RuntimeError.h"

#include "platform/ModalDialogs.h"

namespace quillory {

RuntimeError::RuntimeError(qint32 number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

RuntimeError RuntimeError::of(ErrorNumber number, const QString& detail) {
    QString text = standardDescription(number);
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    return RuntimeError(number, text);
}

QString standardDescription(ErrorNumber number) {
    switch (number) {
    case kErrInvalidArgument:
        return QStringLiteral("Invalid procedure call or argument");
    case kErrSubscriptOutOfRange:
        return QStringLiteral("Subscript out of range");
    case kErrFileNotFound:
        return QStringLiteral("File not found");
    case kErrFileAlreadyOpen:
        return QStringLiteral("File already open");
    case kErrDeviceIo:
        return QStringLiteral("Device I/O error");
    case kErrDiskFull:
        return QStringLiteral("Disk full");
    case kErrPermissionDenied:
        return QStringLiteral("Permission denied");
    case kErrPathFileAccess:
        return QStringLiteral("Path/File access error");
    case kErrPathNotFound:
        return QStringLiteral("Path not found");
    case kErrComponentUnavailable:
        return QStringLiteral("Component can't be started");
    }
    return QStringLiteral("Application-defined error");
}

QString errorMessage(qint32 number, const QString& description, const QString& procedure,
                     ErrorOwner owner) {
    const QString where = owner == ErrorOwner::MainForm
                              ? QStringLiteral(" of Form frmQuillory")
                              : QStringLiteral(" of Module wrenlyModMain");
    return QStringLiteral("Error ") + QString::number(number) + QStringLiteral(" (") + description +
           QStringLiteral(") in procedure ") + procedure + where;
}

QString errorMessage(const RuntimeError& error, const QString& procedure, ErrorOwner owner) {
    return errorMessage(error.number(), error.description(), procedure, owner);
}

void reportError(ModalDialogs& dialogs, const std::exception& error, const QString& procedure,
                 ErrorOwner owner) {
    const auto* known = dynamic_cast<const RuntimeError*>(&error);
    const RuntimeError reported =
        known ? *known
              : RuntimeError::of(kErrInvalidArgument, QString::fromLocal8Bit(error.what()));
    dialogs.messageBox(errorMessage(reported, procedure, owner), MessageButtons::Ok,
                       MessageIcon::Critical);
}

} // namespace quillory
