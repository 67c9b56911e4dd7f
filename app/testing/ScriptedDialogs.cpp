#include "testing/ScriptedDialogs.h"

#include <QObject>

namespace quillory::testing {
namespace {

template <typename T> T takeFront(std::deque<T>& queue, const T& fallback) {
    if (queue.empty())
        return fallback;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

} // namespace

MessageAnswer ScriptedDialogs::showMessageBox(const QString& text, MessageButtons buttons,
                                              MessageIcon icon, const QString&) {
    messages.append({text, buttons, icon});
    const MessageAnswer fallback = buttons == MessageButtons::Ok         ? MessageAnswer::Ok
                                   : buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel
                                                                         : MessageAnswer::No;
    return takeFront(answers, fallback);
}

std::optional<QString> ScriptedDialogs::showInputBox(const QString& prompt, const QString&,
                                                     const QString&, bool password) {
    prompts.append(prompt);
    hiddenInputs.append(password);
    return takeFront<std::optional<QString>>(inputs, std::nullopt);
}

std::optional<QString> ScriptedDialogs::showOpenFileDialog(const FileDialogRequest& request) {
    fileRequests.append(request);
    return takeFront<std::optional<QString>>(fileNames, std::nullopt);
}

std::optional<QString> ScriptedDialogs::showSaveFileDialog(const FileDialogRequest& request) {
    fileRequests.append(request);
    return takeFront<std::optional<QString>>(fileNames, std::nullopt);
}

std::optional<PrintChoice> ScriptedDialogs::showPrintDialog(const PrintRequest&) {
    ++printRequests;
    return takeFront<std::optional<PrintChoice>>(printChoices, std::nullopt);
}

void ScriptedDialogs::setFocus(const QObject& control) {
    focusRequests.append(control.objectName());
}

void ScriptedDialogs::showAboutBox(const QString& caption, const QString& title,
                                   const QString& description, const std::function<void()>& shown) {
    aboutBoxes.append(caption + u'|' + title + u'|' + description);
    shown();
}

bool ScriptedDialogs::openWithDesktop(const QUrl& url) {
    openedWithDesktop.append(url);
    return desktopOpens;
}

void ScriptedDialogs::showPrintPreview(const QString& title,
                                       const std::function<void(QPrinter&)>& paint) {
    previews.append(title);
    lastPreview = paint;
}

QStringList ScriptedDialogs::messageTexts() const {
    QStringList texts;
    for (const Message& message : messages)
        texts.append(message.text);
    return texts;
}

} // namespace quillory::testing
