#pragma once

#include "platform/ModalDialogs.h"

#include <QPointer>
#include <QWidget>

namespace quillory {

// The modal dialogs as real Qt dialogs, owned by the main window once it exists.
class QtModalDialogs : public ModalDialogs {
public:
    void setOwner(QWidget* owner) { owner_ = owner; }

    MessageAnswer messageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                             const QString& title = {}) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText, bool password) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<PrintChoice> printDialog(const PrintRequest& request) override;
    void printPreview(const QString& title, const std::function<void(QPrinter&)>& paint) override;
    void setFocus(const QString& controlName) override;
    void aboutBox(const QString& caption, const QString& title, const QString& description,
                  const std::function<void()>& shown) override;
    bool openWithDesktop(const QUrl& url) override;

private:
    QPointer<QWidget> owner_;
};

} // namespace quillory
