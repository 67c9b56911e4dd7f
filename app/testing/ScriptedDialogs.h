#pragma once

#include "platform/ModalDialogs.h"

#include <QList>
#include <QStringList>

#include <deque>

namespace quillory::testing {

// Answers modal dialogs from a script and records what was asked, in order.
class ScriptedDialogs : public ModalDialogs {
public:
    struct Message {
        QString text;
        MessageButtons buttons;
        MessageIcon icon;
    };

    void setFocus(const QObject& control) override;
    bool openWithDesktop(const QUrl& url) override;

    // Answers, taken in order; a box with no scripted answer gets Ok / No / cancel.
    std::deque<MessageAnswer> answers;
    std::deque<std::optional<QString>> inputs;
    std::deque<std::optional<QString>> fileNames;
    std::deque<std::optional<PrintChoice>> printChoices;

    // What the user was shown.
    QList<Message> messages;
    QStringList prompts;
    QList<bool> hiddenInputs; // per prompt: the typed text was hidden
    QList<FileDialogRequest> fileRequests;
    int printRequests = 0;                      // print dialogs shown
    QStringList previews;                       // the title of each print preview shown
    std::function<void(QPrinter&)> lastPreview; // what the last preview drew
    QStringList focusRequests;                  // the object name of each control model asked for
    QStringList aboutBoxes; // the caption, title and description of each, joined by "|"
    QList<QUrl> openedWithDesktop;
    bool desktopOpens = true;

    QStringList messageTexts() const;
    QString lastFocus() const { return focusRequests.isEmpty() ? QString() : focusRequests.last(); }

protected:
    MessageAnswer showMessageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                                 const QString& title) override;
    std::optional<QString> showInputBox(const QString& prompt, const QString& title,
                                        const QString& defaultText, bool password) override;
    std::optional<QString> showOpenFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> showSaveFileDialog(const FileDialogRequest& request) override;
    std::optional<PrintChoice> showPrintDialog(const PrintRequest& request) override;
    void showPrintPreview(const QString& title,
                          const std::function<void(QPrinter&)>& paint) override;
    void showAboutBox(const QString& caption, const QString& title, const QString& description,
                      const std::function<void()>& shown) override;
};

} // namespace quillory::testing
