#pragma once

#include "document/PuzzleDocument.h"
#include "model/MainFormModel.h"

#include <QSizeF>

namespace quillory {

// The screen as the window sees it, in the desktop's own pixels: a screen the desktop
// already scales (200 % on a 4K screen) counts as the smaller screen it shows.
struct ScreenMetrics {
    int widthPx = 640;
    int heightPx = 480;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
};

// What the scaling passes keep between them: the screen measured at start-up and the
// window's size in twips at the last scaling. The window was designed for 640 by 480.
struct WindowScale {
    static constexpr qint16 designWidth = 640;
    static constexpr qint16 designHeight = 480;
    qint16 twipsPerPixelX = 15;
    qint16 twipsPerPixelY = 15;
    qint16 screenWidthPx = 0;
    qint16 screenHeightPx = 0;
    bool firstScaling = true;
    bool resizeSeen = false;
    qint32 formWidth = 0;
    qint32 formHeight = 0;
};

// Scales every placed control by x across and y down, and fonts by their mean; the
// form itself too while the start-up pass runs.
void resizeControls(double x, double y, MainFormModel& form, const WindowScale& scale);

// The start-up pass: takes the screen metrics and grows the 640 by 480 design to fill the
// screen.
void scaleAtStartup(MainFormModel& form, WindowScale& scale, const ScreenMetrics& screen);

// Squeezes the controls downwards, never across, when their bottom edge would pass
// `usableHeightTwips`, the height the window's client area can give them once the title
// bar, the menu bar and the status bar are taken off the screen.
void fitControlsToHeight(MainFormModel& form, WindowScale& scale, double usableHeightTwips);

// The student's own enlargement: every control and font grows by the ratio; the window
// keeps its size, and the ratio is not counted as a change of the window's size.
void enlargeControls(double ratio, MainFormModel& form);

// The layout pass that runs on every size change of the window and right after a grid
// was trimmed: it centres the heading, the grid and the editor panel, and rescales every
// control once the window's size has changed since the last scaling. `windowTwips` is
// the window's current size.
void fitFormToWindow(MainFormModel& form, PuzzleDocument& doc, WindowScale& scale,
                     const QSizeF& windowTwips);

// The window's layout pass as it runs: fitFormToWindow, and after a rescaling the controls
// are kept within the client area's height (times the student's enlargement, which may
// make them larger than the window on purpose).
void layoutPass(MainFormModel& form, PuzzleDocument& doc, WindowScale& scale,
                const QSizeF& windowTwips, double clientHeightTwips, double enlargement);

} // namespace quillory
