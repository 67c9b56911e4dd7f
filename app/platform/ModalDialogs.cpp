#include "platform/ModalDialogs.h"

namespace quillory {

MessageAnswer ModalDialogs::messageBox(const QString& text, MessageButtons buttons,
                                       MessageIcon icon, const QString& title) {
    const KeyHook::DialogOpen open(keyHook_);
    return showMessageBox(text, buttons, icon, title);
}

std::optional<QString> ModalDialogs::inputBox(const QString& prompt, const QString& title,
                                              const QString& defaultText, bool password) {
    const KeyHook::DialogOpen open(keyHook_);
    return showInputBox(prompt, title, defaultText, password);
}

std::optional<QString> ModalDialogs::openFileName(const FileDialogRequest& request) {
    const KeyHook::DialogOpen open(keyHook_);
    return showOpenFileDialog(request);
}

std::optional<QString> ModalDialogs::saveFileName(const FileDialogRequest& request) {
    const KeyHook::DialogOpen open(keyHook_);
    return showSaveFileDialog(request);
}

std::optional<PrintChoice> ModalDialogs::printDialog(const PrintRequest& request) {
    const KeyHook::DialogOpen open(keyHook_);
    return showPrintDialog(request);
}

void ModalDialogs::printPreview(const QString& title, const std::function<void(QPrinter&)>& paint) {
    const KeyHook::DialogOpen open(keyHook_);
    showPrintPreview(title, paint);
}

void ModalDialogs::aboutBox(const QString& caption, const QString& title,
                            const QString& description, const std::function<void()>& shown) {
    const KeyHook::DialogOpen open(keyHook_);
    showAboutBox(caption, title, description, shown);
}

} // namespace quillory
