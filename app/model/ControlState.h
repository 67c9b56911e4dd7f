#pragma once

#include <QObject>
#include <QStandardItemModel>
#include <QString>

namespace quillory {

// What the logic knows of a text box, label, button or panel: its text and whether it
// is shown and enabled. The window mirrors every change into the widget.
class ControlState : public QObject {
    Q_OBJECT
public:
    ControlState(const QString& name, const QString& text, bool visible, QObject* parent = nullptr);

    const QString& text() const { return text_; }
    bool isVisible() const { return visible_; }
    bool isEnabled() const { return enabled_; }
    bool isDefault() const { return default_; }
    bool isBold() const { return bold_; }

    void setText(const QString& text);
    void setVisible(bool visible);
    void setEnabled(bool enabled);
    // A default button is pressed by Enter.
    void setDefault(bool isDefault);
    void setBold(bool bold);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

signals:
    void changed();

private:
    QString text_;
    bool visible_;
    bool enabled_ = true;
    bool default_ = false;
    bool bold_ = false;
};

// A combo box or list box: its rows, the selected row (-1 for none) and, for an
// editable combo box, the text in its edit field.
class ListControl : public ControlState {
    Q_OBJECT
public:
    ListControl(const QString& name, bool visible, QObject* parent = nullptr);

    QStandardItemModel& items() { return items_; }
    const QStandardItemModel& items() const { return items_; }
    int count() const { return items_.rowCount(); }
    QString itemText(int row) const;
    void clear();
    void addItem(const QString& text);
    void insertItem(int row, const QString& text);
    void setItemText(int row, const QString& text);
    void removeItem(int row);

    int currentIndex() const { return currentIndex_; }
    // Selecting a row also puts its text into the edit field.
    void setCurrentIndex(int row);

signals:
    void currentIndexChanged(int row);

private:
    QStandardItemModel items_;
    int currentIndex_ = -1;
};

} // namespace quillory
