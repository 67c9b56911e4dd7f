#pragma once

#include <QString>
#include <QVariant>

namespace quillory {

// Program-wide state shared by the window and every subsystem.
struct ProgramState {
    // Command line.
    QString cmdFilePath;
    QString cmdSwitch;

    // Keyboard filter.
    bool noKeyboardHook = false; // the system cannot filter the grid's keys
    bool keyboardHook = false;   // the grid's key filter is installed
    bool hookActive = false;
    bool gridUnfocused = false;

    // The view on screen: at most one is set.
    bool crosswordShown = false;
    bool wordSearchCluesShown = false;
    bool wordSearchShown = false;

    qint16 firstGridCol = 0;
    bool letterJustTyped = false;

    // Screen metrics taken at load.
    qint16 twipsPerPixelX = 15;
    qint16 twipsPerPixelY = 15;
    qint16 screenWidthPx = 0;
    qint16 screenHeightPx = 0;
    bool firstScaling = true;
    bool resizeSeen = false;
    // The window was laid out for this screen; its size in twips at the last scaling.
    static constexpr qint16 designWidth = 640;
    static constexpr qint16 designHeight = 480;
    qint32 formWidth = 0;
    qint32 formHeight = 0;

    bool anyViewShown() const { return crosswordShown || wordSearchCluesShown || wordSearchShown; }
    void clearViewFlags() { crosswordShown = wordSearchCluesShown = wordSearchShown = false; }
};

} // namespace quillory
