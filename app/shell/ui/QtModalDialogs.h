#pragma once

#include "platform/ModalDialogs.h"

#include <QPointer>
#include <QWidget>

namespace quillory {

// The modal dialogs as real Qt dialogs, owned by the main window once it exists.
class QtModalDialogs : public ModalDialogs {
public:
    // The window the dialogs belong to, and how it tells the widget that shows a control
    // model; without that, focus requests move nothing.
    using WidgetShowing = std::function<QWidget*(const QObject& control)>;
    void setOwner(QWidget* owner, WidgetShowing widgetShowing = {}) {
        owner_ = owner;
        widgetShowing_ = std::move(widgetShowing);
    }

    void setFocus(const QObject& control) override;
    bool openWithDesktop(const QUrl& url) override;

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

private:
    QPointer<QWidget> owner_;
    WidgetShowing widgetShowing_;
};

} // namespace quillory
