#include "shell/ui/QtModalDialogs.h"

#include "shell/ui/WindowActivation.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>

namespace quillory {
namespace {

QString plainText(const QString& caption) {
    return QString(caption).remove(u'&');
}

// Every control of the preview is reached with Tab and read by its name: the tool
// buttons by their action's text, the page field and the zoom box by what they hold.
void nameControls(QPrintPreviewDialog& dialog) {
    for (auto* button : dialog.findChildren<QToolButton*>()) {
        button->setFocusPolicy(Qt::StrongFocus);
        QAction* action = button->defaultAction();
        // The one button without an action shows the tools that do not fit the window.
        button->setAccessibleName(action ? plainText(action->text())
                                         : QStringLiteral("More tools"));
    }
    for (auto* field : dialog.findChildren<QLineEdit*>()) {
        const bool zoom = qobject_cast<QComboBox*>(field->parentWidget()) != nullptr;
        field->setAccessibleName(zoom ? QStringLiteral("Zoom") : QStringLiteral("Page number"));
    }
    for (auto* zoom : dialog.findChildren<QComboBox*>())
        zoom->setAccessibleName(QStringLiteral("Zoom"));
    for (auto* pages : dialog.findChildren<QGraphicsView*>()) {
        pages->setAccessibleName(QStringLiteral("Printed pages"));
        pages->viewport()->setAccessibleName(QStringLiteral("Printed pages"));
    }
    for (auto* pages : dialog.findChildren<QPrintPreviewWidget*>())
        pages->setAccessibleName(QStringLiteral("Printed pages"));
}

// The preview shows the pages only: printing from it would hand the job to the print
// server on the window's thread, so the pages are printed with File > Print instead.
void keepToPreview(QPrintPreviewDialog& dialog) {
    for (QAction* action : dialog.findChildren<QAction*>()) {
        const QString text = plainText(action->text());
        if (text == QLatin1String("Print") || text == QLatin1String("Page setup"))
            action->setVisible(false);
        else if (text == QLatin1String("Next page"))
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
        else if (text == QLatin1String("Previous page"))
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
        else if (text == QLatin1String("Zoom in"))
            action->setShortcut(QKeySequence::ZoomIn);
        else if (text == QLatin1String("Zoom out"))
            action->setShortcut(QKeySequence::ZoomOut);
    }
}

} // namespace

void QtModalDialogs::showPrintPreview(const QString& title,
                                      const std::function<void(QPrinter&)>& paint) {
    const OwnerReactivation reactivation(owner_);
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, owner_);
    dialog.setObjectName(QStringLiteral("printPreview"));
    dialog.setWindowTitle(QStringLiteral("Print Preview - ") + title);
    dialog.setAccessibleName(dialog.windowTitle());
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    nameControls(dialog);
    keepToPreview(dialog);
    dialog.exec();
}

} // namespace quillory
