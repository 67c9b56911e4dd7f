/*
 * Builds a fixed-size about box from the texts it is given and runs a caller's callback the first
 * time the box is shown. The constructor only stores the callback; showEvent takes it out and
 * calls it, so the texts are already in place by then. The OK button closes the dialog through
 * accept.
 */
#include "shell/ui/AboutDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {
namespace {

QLabel* textLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Shows angle brackets and ampersands as they are, where Qt might otherwise take the text for
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Focusable so that a screen reader user can move onto it and hear it again.
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    return label;
}

} // namespace

AboutDialog::AboutDialog(const QString& caption, const QString& titleText,
                         const QString& descriptionText, std::function<void()> shown,
                         QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      shown_(std::move(shown)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(caption);
    setAccessibleName(caption);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(windowIcon().pixmap(48, 48));
    icon->setAccessibleName(QStringLiteral("Program icon"));
    auto* title = textLabel(QStringLiteral("lblTitle"), titleText, this);
    auto* description = textLabel(QStringLiteral("lblDescription"), descriptionText, this);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* texts_ = new QVBoxLayout;
    texts_->addWidget(title);
    texts_->addWidget(description);
    top->addLayout(texts_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addWidget(buttons);
    // Keeps the dialog at its layout's size hint, so it follows the length of the texts and cannot
    // be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The member is emptied before the callback runs, so showing the box again, even from within
    // the callback, does not repeat it. An empty callback is skipped.
    if (auto shown = std::exchange(shown_, nullptr))
        shown();
}

} // namespace quillory
