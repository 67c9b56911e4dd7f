#pragma once

#include "platform/KeyHook.h"

#include <QSizeF>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QObject;
class QPrinter;

namespace quillory {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString title;
    QString folder;   // where the dialog opens
    QString fileName; // proposed name
    QString filter;   // "Puzzle files (*.qyl)"
};

struct PrintRequest {
    int fromPage = 0;
    int toPage = 0;
};

// What the user chose in the print dialog.
struct PrintChoice {
    QString printerName;    // empty when printing to a file
    QString outputFileName; // a PDF or braille file when printing to a file
    int copies = 1;
    QSizeF paperSizeMm; // the paper chosen; empty when the dialog did not say
};

// Every modal interaction of the program goes through this interface: the window
// answers with real dialogs, tests with scripted answers. Logic never opens a dialog
// of its own.
//
// The grid's key filter rests while any of these dialogs is open, and acts again once it
// closes if the grid still has the focus: the dialog layer does this itself, around every
// dialog, so no caller touches the filter and no path of a command can leave it resting.
class ModalDialogs {
public:
    virtual ~ModalDialogs() = default;

    MessageAnswer messageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                             const QString& title = {});
    // Empty when the user cancels. A password box hides what is typed.
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText, bool password);
    std::optional<QString> openFileName(const FileDialogRequest& request);
    std::optional<QString> saveFileName(const FileDialogRequest& request);
    std::optional<PrintChoice> printDialog(const PrintRequest& request);
    // Shows the pages `paint` draws, to page through and zoom, and to print from.
    void printPreview(const QString& title, const std::function<void(QPrinter&)>& paint);
    // Shows the about box; `shown` runs once, when it is on screen.
    void aboutBox(const QString& caption, const QString& title, const QString& description,
                  const std::function<void()>& shown);

    // Moves the keyboard focus to the widget that shows this control model.
    virtual void setFocus(const QObject& control) = 0;
    // Hands a document or web page to the desktop's own program for it, without waiting
    // for that program; false when the desktop has none.
    virtual bool openWithDesktop(const QUrl& url) = 0;

    KeyHook& keyHook() { return keyHook_; }
    const KeyHook& keyHook() const { return keyHook_; }

protected:
    // The dialogs themselves, shown while the key filter rests.
    virtual MessageAnswer showMessageBox(const QString& text, MessageButtons buttons,
                                         MessageIcon icon, const QString& title) = 0;
    virtual std::optional<QString> showInputBox(const QString& prompt, const QString& title,
                                                const QString& defaultText, bool password) = 0;
    virtual std::optional<QString> showOpenFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> showSaveFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<PrintChoice> showPrintDialog(const PrintRequest& request) = 0;
    virtual void showPrintPreview(const QString& title,
                                  const std::function<void(QPrinter&)>& paint) = 0;
    virtual void showAboutBox(const QString& caption, const QString& title,
                              const QString& description, const std::function<void()>& shown) = 0;

private:
    KeyHook keyHook_;
};

} // namespace quillory
