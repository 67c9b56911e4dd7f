#pragma once

#include <QString>

#include <stdexcept>

namespace quillory {

// Numbers of the run-time errors the program reports. They keep the numbers users of
// the earlier program know; the descriptions say what to do about them.
enum ErrorNumber : qint32 {
    kErrInvalidArgument = 5,
    kErrSubscriptOutOfRange = 9,
    kErrFileNotFound = 53,
    kErrFileAlreadyOpen = 55,
    kErrDeviceIo = 57,
    kErrDiskFull = 61,
    kErrPermissionDenied = 70,
    kErrPathFileAccess = 75,
    kErrPathNotFound = 76,
    kErrComponentUnavailable = 429,
};

// A run-time error as a routine's error trap sees it: a number and a description.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(qint32 number, const QString& description);
    // An error of a known number with its standard description and, when given, what
    // went wrong in this case.
    static RuntimeError of(ErrorNumber number, const QString& detail = {});

    qint32 number() const { return number_; }
    const QString& description() const { return description_; }

private:
    qint32 number_;
    QString description_;
};

QString standardDescription(ErrorNumber number);

// Whose routine reported the error: a handler of the main window or a start-up module.
enum class ErrorOwner { MainForm, MainModule };

// "Error 53 (File not found) in procedure fillGrid of Form frmQuillory"
QString errorMessage(qint32 number, const QString& description, const QString& procedure,
                     ErrorOwner owner);
QString errorMessage(const RuntimeError& error, const QString& procedure, ErrorOwner owner);

class ModalDialogs;
// What a routine's error trap does: shows the message with an OK button and an error icon.
// Anything thrown that is not a RuntimeError is reported with the number 5.
void reportError(ModalDialogs& dialogs, const std::exception& error, const QString& procedure,
                 ErrorOwner owner);

} // namespace quillory
