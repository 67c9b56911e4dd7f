#include "model/MainFormModel.h"

namespace quillory {
namespace {

// The window was designed in this font for a 640 by 480 screen. What is typed into the
// two entry boxes is as large as their labels, so the boxes are as tall as that font.
constexpr qreal kDesignFontSize = 13.5;
// The two lists of a puzzle view share the panel, whose editor controls are hidden
// then, one above the other: placed where the combo boxes are, the Down list would
// cover all but one row of the Across list.
constexpr qreal kListHeight = 1080;

} // namespace

MainFormModel::MainFormModel(QObject* parent) : QObject(parent) {
    sbStatusBar.setSimpleText(kEmptyListStatus);
    placeAsDesigned();
}

// Places and fonts of the 640 by 480 design, in twips at 15 to the pixel. The editor's
// controls sit inside the panel PicControls and are placed within it.
void MainFormModel::placeAsDesigned() {
    formGeometry_ = QRectF(0, 0, 9480, 6510);
    const struct {
        ControlState* control;
        QRectF twips;
        qreal font;
    } design[] = {
        {&lblTitle, {120, 0, 3675, 360}, kDesignFontSize},
        {&gridControl, {240, 360, 8295, 3585}, kDesignFontSize},
        {&PicControls, {0, 4200, 9135, 2415}, kDesignFontSize},
        {&cboWordList, {0, 0, 9135, 480}, kDesignFontSize},
        {&acrossList, {0, 120, 9135, kListHeight}, kDesignFontSize},
        {&cboClueList, {0, 600, 9135, 480}, kDesignFontSize},
        {&downList, {0, 120 + kListHeight, 9135, kListHeight}, kDesignFontSize},
        {&lblEnterWord, {0, 1080, 1935, 375}, kDesignFontSize},
        {&lblEnterClues, {4680, 1080, 1935, 375}, kDesignFontSize},
        {&txtWords, {0, 1440, 4215, 435}, kDesignFontSize},
        {&txtClues, {4680, 1440, 4455, 435}, kDesignFontSize},
        {&cmdAdd, {2640, 1920, 1215, 480}, kDesignFontSize},
        {&cmdDelete, {4920, 1920, 1215, 495}, kDesignFontSize},
    };
    for (const auto& entry : design) {
        entry.control->setGeometry(entry.twips);
        entry.control->setFontSize(entry.font);
    }
    cboWordList.setHeightFollowsFont(true);
    cboClueList.setHeightFollowsFont(true);
    txtWords.setHeightFollowsFont(true);
    txtClues.setHeightFollowsFont(true);
    sbStatusBar.setFontSize(kDesignFontSize);
}

void MainFormModel::setWindowTitle(const QString& title) {
    if (windowTitle_ == title)
        return;
    windowTitle_ = title;
    emit windowTitleChanged(title);
}

void MainFormModel::setFormGeometry(const QRectF& twips) {
    if (formGeometry_ == twips)
        return;
    formGeometry_ = twips;
    emit formGeometryChanged();
}

QVector<ControlState*> MainFormModel::placedControls() {
    return {&lblTitle,    &gridControl, &PicControls,  &cboWordList,   &acrossList,
            &cboClueList, &downList,    &lblEnterWord, &lblEnterClues, &txtWords,
            &txtClues,    &cmdAdd,      &cmdDelete};
}

} // namespace quillory
