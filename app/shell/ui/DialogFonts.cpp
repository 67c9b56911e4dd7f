#include "shell/ui/DialogFonts.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include <algorithm>

namespace quillory {

DialogFonts::DialogFonts(std::function<qreal()> windowPointSize,
                         std::function<double()> enlargement, QObject* parent)
    : QObject(parent), windowPointSize_(std::move(windowPointSize)),
      enlargement_(std::move(enlargement)) {
    qApp->installEventFilter(this);
}

qreal DialogFonts::pointSize() const {
    // The desktop's font, as the platform theme gives it, is what the student chose for
    // every program; the window's menus are what the student chose for this one.
    const qreal desktop = QApplication::font().pointSizeF() * enlargement_();
    return std::max(desktop, windowPointSize_());
}

// A dialog takes its font as it is first polished, before it is sized to its contents.
bool DialogFonts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isWindow()) {
            const qreal size = pointSize();
            if (size > 0 && dialog->font().pointSizeF() < size) {
                QFont font = dialog->font();
                font.setPointSizeF(size);
                dialog->setFont(font);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quillory
