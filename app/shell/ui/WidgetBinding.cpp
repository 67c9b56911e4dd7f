#include "shell/ui/WidgetBinding.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>

#include <cmath>

namespace quillory {
namespace {

int pixels(qreal twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// A label as large as its text: the model learns the size the text took.
void fitLabel(ControlState& model, QLabel* label) {
    label->adjustSize();
    const QRectF was = model.geometry();
    model.setGeometry(QRectF(
        was.topLeft(), QSizeF(label->width() * kTwipsPerPixel, label->height() * kTwipsPerPixel)));
}

} // namespace

void bindVisibility(ControlState& model, QWidget* widget) {
    auto apply = [&model, widget] {
        widget->setVisible(model.isVisible());
        widget->setEnabled(model.isEnabled());
    };
    QObject::connect(&model, &ControlState::changed, widget, apply);
    apply();
}

void bindLabel(ControlState& model, QLabel* label) {
    auto apply = [&model, label] {
        label->setText(model.text());
        QFont font = label->font();
        font.setBold(model.isBold());
        label->setFont(font);
        fitLabel(model, label);
    };
    QObject::connect(&model, &ControlState::changed, label, apply);
    apply();
    bindVisibility(model, label);
}

void bindLineEdit(ControlState& model, QLineEdit* edit) {
    auto apply = [&model, edit] {
        if (edit->text() != model.text())
            edit->setText(model.text());
    };
    QObject::connect(&model, &ControlState::changed, edit, apply);
    QObject::connect(edit, &QLineEdit::textChanged, &model, &ControlState::setText);
    apply();
    bindVisibility(model, edit);
}

void bindButton(ControlState& model, QAbstractButton* button) {
    auto apply = [&model, button] {
        button->setText(model.text());
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setDefault(model.isDefault());
    };
    QObject::connect(&model, &ControlState::changed, button, apply);
    apply();
    bindVisibility(model, button);
}

// The box moves its row before it says so: it first puts the row's text in its edit
// field. Only a move of the model's row moves the box, so a text arriving in between
// never puts back the row the model still held, which would undo every choice.
void bindComboBox(ListControl& model, QComboBox* combo) {
    combo->setModel(&model.items());
    auto applyText = [&model, combo] {
        if (combo->isEditable() && combo->currentText() != model.text())
            combo->setEditText(model.text());
    };
    // No selected row while the user types over one: the typed text stays.
    auto applyRow = [&model, combo, applyText] {
        if (model.currentIndex() >= 0 && combo->currentIndex() != model.currentIndex())
            combo->setCurrentIndex(model.currentIndex());
        applyText();
    };
    QObject::connect(&model, &ControlState::changed, combo, applyText);
    QObject::connect(&model, &ListControl::currentIndexChanged, combo, applyRow);
    QObject::connect(combo, &QComboBox::currentIndexChanged, &model, &ListControl::setCurrentIndex);
    QObject::connect(combo, &QComboBox::editTextChanged, &model, &ControlState::setText);
    applyRow();
    bindVisibility(model, combo);
}

void bindListView(ListControl& model, QListView* list) {
    list->setModel(&model.items());
    auto apply = [&model, list] {
        const QModelIndex index = model.items().index(model.currentIndex(), 0);
        if (list->currentIndex() != index)
            list->setCurrentIndex(index);
    };
    QObject::connect(&model, &ListControl::currentIndexChanged, list, apply);
    QObject::connect(
        list->selectionModel(), &QItemSelectionModel::currentChanged, &model,
        [&model](const QModelIndex& current) { model.setCurrentIndex(current.row()); });
    apply();
    bindVisibility(model, list);
}

void bindStatusBar(StatusBarModel& model, QStatusBar* bar) {
    auto* label = new QLabel(bar);
    label->setObjectName(QStringLiteral("sbStatusBarText"));
    // Read by its text ("0 out of 12 words"); what it is goes in its description.
    label->setAccessibleDescription(QStringLiteral("Status"));
    bar->addWidget(label, 1);
    auto apply = [&model, bar, label] {
        if (model.fontSize() > 0 && bar->font().pointSizeF() != model.fontSize()) {
            QFont font = bar->font();
            font.setPointSizeF(model.fontSize());
            bar->setFont(font);
        }
        label->setText(model.text());
        bar->setVisible(model.isVisible());
    };
    QObject::connect(&model, &StatusBarModel::changed, bar, apply);
    apply();
}

void applyGeometry(ControlState& model, QWidget* widget) {
    if (model.fontSize() > 0 && widget->font().pointSizeF() != model.fontSize()) {
        QFont font = widget->font();
        font.setPointSizeF(model.fontSize());
        widget->setFont(font);
    }
    const QRectF r = model.geometry();
    const int height = model.heightFollowsFont() ? widget->sizeHint().height() : pixels(r.height());
    widget->setGeometry(pixels(r.left()), pixels(r.top()), pixels(r.width()), height);
    if (auto* label = qobject_cast<QLabel*>(widget))
        fitLabel(model, label);
}

void bindGeometry(ControlState& model, QWidget* widget) {
    QObject::connect(&model, &ControlState::geometryChanged, widget,
                     [&model, widget] { applyGeometry(model, widget); });
    applyGeometry(model, widget);
}

} // namespace quillory
