#pragma once

#include "model/ControlState.h"
#include "model/GridModel.h"
#include "model/MainMenu.h"
#include "model/StatusBarModel.h"

#include <QObject>
#include <QRectF>
#include <QVector>

namespace quillory {

// What the status bar reads while the list holds no word.
inline const QString kEmptyListStatus = QStringLiteral("00 words out of 00 words found");

// Every control of the main window as the logic sees it, with its design caption and
// visibility. The window builds one widget per control and mirrors these models.
class MainFormModel : public QObject {
    Q_OBJECT
public:
    explicit MainFormModel(QObject* parent = nullptr);

    void setWindowTitle(const QString& title);
    const QString& windowTitle() const { return windowTitle_; }

    // The window's place and size in twips, as the logic last set them, and the width of
    // its client area as the window reports it.
    const QRectF& formGeometry() const { return formGeometry_; }
    void setFormGeometry(const QRectF& twips);
    qreal scaleWidth() const { return scaleWidth_; }
    void setScaleWidth(qreal twips) { scaleWidth_ = twips; }

    // Every control that has a place and a font, in the form's control order.
    QVector<ControlState*> placedControls();

    MainMenu menu;
    // The grid's visibility; its cells are in `grid`.
    ControlState gridControl{QStringLiteral("MSFlexGridQLW"), {}, false};
    GridModel grid;
    ControlState lblTitle{QStringLiteral("lblTitle"), {}, false};
    ControlState PicControls{QStringLiteral("PicControls"), {}, true};
    ListControl cboWordList{QStringLiteral("cboWordList"), true};
    ListControl acrossList{QStringLiteral("lstWordListDisplay"), false};
    ListControl cboClueList{QStringLiteral("cboClueList"), true};
    ListControl downList{QStringLiteral("lstClueListDisplay"), false};
    ControlState lblEnterWord{QStringLiteral("lblEnterWord"), QStringLiteral("Enter a Word:"),
                              true};
    ControlState lblEnterClues{QStringLiteral("lblEnterClues"), QStringLiteral("Enter the Clue:"),
                               true};
    ControlState txtWords{QStringLiteral("txtWords"), {}, true};
    ControlState txtClues{QStringLiteral("txtClues"), {}, true};
    ControlState cmdAdd{QStringLiteral("cmdAdd"), QStringLiteral("Add"), true};
    ControlState cmdDelete{QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), true};
    StatusBarModel sbStatusBar;

signals:
    void windowTitleChanged(const QString& title);
    void formGeometryChanged();

private:
    void placeAsDesigned();

    QString windowTitle_ = QStringLiteral("Quillory");
    QRectF formGeometry_;
    qreal scaleWidth_ = 0;
};

} // namespace quillory
