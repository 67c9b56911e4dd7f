#include "shell/ScreenScaling.h"

#include <cmath>

namespace quillory {
namespace {

QRectF scaled(const QRectF& r, double x, double y) {
    return QRectF(x * r.left(), y * r.top(), x * r.width(), y * r.height());
}

void scaleControl(ControlState& control, double x, double y, double font) {
    const QRectF r = control.geometry();
    if (control.heightFollowsFont())
        control.setGeometry(QRectF(x * r.left(), y * r.top(), x * r.width(), r.height()));
    else
        control.setGeometry(scaled(r, x, y));
    if (control.fontSize() > 0)
        control.setFontSize(font * control.fontSize());
}

void setLeft(ControlState& control, double left) {
    QRectF r = control.geometry();
    // A control that is wider than the window starts at its left edge, so that its
    // start is never out of reach.
    r.moveLeft(std::max(0.0, left));
    control.setGeometry(r);
}

void rememberFormSize(const QSizeF& size, WindowScale& scale) {
    scale.formWidth = static_cast<qint32>(std::lround(size.width()));
    scale.formHeight = static_cast<qint32>(std::lround(size.height()));
}

void scaleControls(double x, double y, MainFormModel& form) {
    const double font = (x + y) / 2;
    for (ControlState* control : form.placedControls())
        scaleControl(*control, x, y, font);
    form.sbStatusBar.setFontSize(font * form.sbStatusBar.fontSize());
}

} // namespace

void resizeControls(double x, double y, MainFormModel& form, const WindowScale& scale) {
    scaleControls(x, y, form);
    if (scale.firstScaling)
        form.setFormGeometry(scaled(form.formGeometry(), x, y));
}

void enlargeControls(double ratio, MainFormModel& form) {
    scaleControls(ratio, ratio, form);
}

void scaleAtStartup(MainFormModel& form, WindowScale& scale, const ScreenMetrics& screen) {
    scale.firstScaling = true;
    scale.resizeSeen = false;
    scale.twipsPerPixelX = static_cast<qint16>(screen.twipsPerPixelX);
    scale.twipsPerPixelY = static_cast<qint16>(screen.twipsPerPixelY);
    scale.screenWidthPx = static_cast<qint16>(screen.widthPx);
    scale.screenHeightPx = static_cast<qint16>(screen.heightPx);
    const double x = double(scale.screenWidthPx) / WindowScale::designWidth;
    const double y = double(scale.screenHeightPx) / WindowScale::designHeight;
    resizeControls(x, y, form, scale);
    rememberFormSize(form.formGeometry().size(), scale);
}

void fitControlsToHeight(MainFormModel& form, WindowScale& scale, double usableHeightTwips) {
    double bottom = 0;
    for (ControlState* control : {&form.lblTitle, &form.gridControl, &form.PicControls})
        bottom = std::max(bottom, control->geometry().bottom());
    if (bottom <= usableHeightTwips || usableHeightTwips <= 0)
        return;
    resizeControls(1.0, usableHeightTwips / bottom, form, scale);
    if (scale.firstScaling)
        rememberFormSize(form.formGeometry().size(), scale);
}

void fitFormToWindow(MainFormModel& form, PuzzleDocument& doc, WindowScale& scale,
                     const QSizeF& windowTwips) {
    if (!doc.puzzle.gridSized)
        return;
    const double scaleWidth = form.scaleWidth();
    const double gridWidth = doc.puzzle.gridWidth;
    const double w = form.gridControl.geometry().width();
    const double headingWidth = form.lblTitle.geometry().width();
    // When the grid control is at least as wide as its visible columns, the heading
    // sits a little right of the centre and the visible grid a little left of it.
    if (w < gridWidth) {
        setLeft(form.lblTitle, (scaleWidth - headingWidth) / 2);
        setLeft(form.gridControl, (scaleWidth - w) / 2);
    } else {
        setLeft(form.lblTitle, (scaleWidth - headingWidth) / 1.75);
        setLeft(form.gridControl, (scaleWidth - gridWidth) / 2.25);
    }
    setLeft(form.PicControls, (scaleWidth - form.PicControls.geometry().width()) / 2);
    if (!scale.resizeSeen) {
        scale.resizeSeen = true;
        return;
    }
    scale.firstScaling = false;
    if (scale.formWidth > 0 && scale.formHeight > 0)
        resizeControls(windowTwips.width() / scale.formWidth,
                       windowTwips.height() / scale.formHeight, form, scale);
    rememberFormSize(windowTwips, scale);
    doc.puzzle.gridSized = false;
}

} // namespace quillory

namespace quillory {

// The window opens maximised, so its real size differs from the one the start-up pass
// gave it, and the first rescaling grows the controls by that difference; the fit keeps
// the editor panel above the status bar all the same.
void layoutPass(MainFormModel& form, PuzzleDocument& doc, WindowScale& scale,
                const QSizeF& windowTwips, double clientHeightTwips, double enlargement) {
    const bool rescales = doc.puzzle.gridSized && scale.resizeSeen;
    fitFormToWindow(form, doc, scale, windowTwips);
    if (rescales)
        fitControlsToHeight(form, scale, clientHeightTwips * std::max(1.0, enlargement));
}

} // namespace quillory
