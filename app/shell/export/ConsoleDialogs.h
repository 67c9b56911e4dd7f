#pragma once

#include "platform/ModalDialogs.h"

#include <QTextStream>

namespace quillory {

// The dialogs of a run with no window: a message goes to the error stream, every question
// is answered with no or cancel, and nothing waits for a user.
class ConsoleDialogs : public ModalDialogs {
public:
    explicit ConsoleDialogs(QTextStream& err) : err_(err) {}

    MessageAnswer messageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                             const QString& title = {}) override;
    std::optional<QString> inputBox(const QString&, const QString&, const QString&, bool) override {
        return std::nullopt;
    }
    std::optional<QString> openFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<PrintChoice> printDialog(const PrintRequest&) override { return std::nullopt; }
    void printPreview(const QString&, const std::function<void(QPrinter&)>&) override {}
    void setFocus(const QString&) override {}
    void aboutBox(const QString&, const QString&, const QString&,
                  const std::function<void()>&) override {}
    bool openWithDesktop(const QUrl&) override { return false; }

private:
    QTextStream& err_;
};

} // namespace quillory
