#include "shell/ui/QtModalDialogs.h"

#include "shell/ui/AboutDialog.h"
#include "shell/ui/WindowActivation.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace quillory {
namespace {

QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

MessageAnswer fromQt(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return MessageAnswer::Ok;
    }
}

std::optional<QString> chosen(const QString& fileName) {
    if (fileName.isEmpty())
        return std::nullopt;
    return fileName;
}

QString startPath(const FileDialogRequest& request) {
    if (request.fileName.isEmpty())
        return request.folder;
    return request.folder.isEmpty() ? request.fileName : request.folder + u'/' + request.fileName;
}

} // namespace

MessageAnswer QtModalDialogs::showMessageBox(const QString& text, MessageButtons buttons,
                                             MessageIcon icon, const QString& title) {
    const OwnerReactivation reactivation(owner_);
    QMessageBox box(toQt(icon), title.isEmpty() ? QStringLiteral("Quillory") : title, text,
                    toQt(buttons), owner_);
    box.setTextFormat(Qt::PlainText);
    // The screen reader reads the box's text from its label; the same text as the box's
    // description would be read a second time.
    return fromQt(box.exec());
}

std::optional<QString> QtModalDialogs::showInputBox(const QString& prompt, const QString& title,
                                                    const QString& defaultText, bool password) {
    const OwnerReactivation reactivation(owner_);
    bool ok = false;
    const QString text =
        QInputDialog::getText(owner_, title.isEmpty() ? QStringLiteral("Quillory") : title, prompt,
                              password ? QLineEdit::Password : QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtModalDialogs::showOpenFileDialog(const FileDialogRequest& request) {
    const OwnerReactivation reactivation(owner_);
    return chosen(
        QFileDialog::getOpenFileName(owner_, request.title, startPath(request), request.filter));
}

std::optional<QString> QtModalDialogs::showSaveFileDialog(const FileDialogRequest& request) {
    const OwnerReactivation reactivation(owner_);
    return chosen(
        QFileDialog::getSaveFileName(owner_, request.title, startPath(request), request.filter));
}

std::optional<PrintChoice> QtModalDialogs::showPrintDialog(const PrintRequest& request) {
    const OwnerReactivation reactivation(owner_);
    QPrinter printer;
    QPrintDialog dialog(&printer, owner_);
    if (request.toPage > 0)
        dialog.setFromTo(request.fromPage, request.toPage);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PrintChoice{printer.outputFileName().isEmpty() ? printer.printerName() : QString(),
                       printer.outputFileName(), printer.copyCount(),
                       printer.pageLayout().pageSize().size(QPageSize::Millimeter)};
}

void QtModalDialogs::setFocus(const QObject& control) {
    if (!owner_ || !widgetShowing_)
        return;
    if (QWidget* widget = widgetShowing_(control))
        widget->setFocus(Qt::OtherFocusReason);
}

void QtModalDialogs::showAboutBox(const QString& caption, const QString& title,
                                  const QString& description, const std::function<void()>& shown) {
    const OwnerReactivation reactivation(owner_);
    AboutDialog about(caption, title, description, shown, owner_);
    about.exec();
}

// The desktop starts its handler detached, so nothing here waits on it.
bool QtModalDialogs::openWithDesktop(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace quillory
