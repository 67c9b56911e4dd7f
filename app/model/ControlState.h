#pragma once

#include <QObject>
#include <QRectF>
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
    // Place and size in twips within the control's container, and the font size in points
    // (0: the control has no font of its own). Screen scaling moves both.
    const QRectF& geometry() const { return geometry_; }
    qreal fontSize() const { return fontSize_; }
    // A combo box's height is the one its font gives; scaling leaves it alone.
    bool heightFollowsFont() const { return heightFollowsFont_; }

    void setText(const QString& text);
    void setVisible(bool visible);
    void setEnabled(bool enabled);
    // A default button is pressed by Enter.
    void setDefault(bool isDefault);
    void setBold(bool bold);
    void setGeometry(const QRectF& twips);
    void setFontSize(qreal points);
    void setHeightFollowsFont(bool follows) { heightFollowsFont_ = follows; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

signals:
    void changed();
    void geometryChanged();

private:
    QString text_;
    bool visible_;
    bool enabled_ = true;
    bool default_ = false;
    bool bold_ = false;
    QRectF geometry_;
    qreal fontSize_ = 0;
    bool heightFollowsFont_ = false;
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
