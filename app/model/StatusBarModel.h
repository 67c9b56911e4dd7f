#pragma once

#include <QObject>
#include <QStringList>

namespace quillory {

// The status bar: one simple text, or a row of panels.
class StatusBarModel : public QObject {
    Q_OBJECT
public:
    explicit StatusBarModel(QObject* parent = nullptr);

    bool isVisible() const { return visible_; }
    bool simpleMode() const { return simple_; }
    const QString& simpleText() const { return simpleText_; }
    const QStringList& panels() const { return panels_; }

    void setVisible(bool visible);
    void setSimpleText(const QString& text);  // switches to the simple mode
    void setPanels(const QStringList& texts); // switches to the panel mode
    void setPanelText(int panel, const QString& text);
    // What a screen reader or the status hot key reads.
    QString text() const;
    // Font size in points; screen scaling changes it with every other control's.
    qreal fontSize() const { return fontSize_; }
    void setFontSize(qreal points);

signals:
    void changed();

private:
    bool visible_ = true;
    bool simple_ = true;
    QString simpleText_;
    QStringList panels_;
    qreal fontSize_ = 0;
};

} // namespace quillory
