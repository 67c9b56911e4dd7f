#pragma once

#include "platform/ModalDialogs.h"

#include <QTextStream>

namespace quillory {

// The dialogs of a run with no window: a message goes to the error stream, every question
// is answered with no or cancel, and nothing waits for a user.
class ConsoleDialogs : public ModalDialogs {
public:
    explicit ConsoleDialogs(QTextStream& err) : err_(err) {}

    void setFocus(const QObject&) override {}
    bool openWithDesktop(const QUrl&) override { return false; }

protected:
    MessageAnswer showMessageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                                 const QString& title) override;
    std::optional<QString> showInputBox(const QString&, const QString&, const QString&,
                                        bool) override {
        return std::nullopt;
    }
    std::optional<QString> showOpenFileDialog(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<QString> showSaveFileDialog(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<PrintChoice> showPrintDialog(const PrintRequest&) override {
        return std::nullopt;
    }
    void showPrintPreview(const QString&, const std::function<void(QPrinter&)>&) override {}
    void showAboutBox(const QString&, const QString&, const QString&,
                      const std::function<void()>&) override {}

private:
    QTextStream& err_;
};

} // namespace quillory
