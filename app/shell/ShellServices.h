#pragma once

#include <QString>

namespace quillory {

// What start-up and shutdown ask of the window and of the other subsystems. The app
// implements it, asking its window for what needs widgets; tests record the calls.
class ShellServices {
public:
    virtual ~ShellServices() = default;

    virtual void scaleForm() = 0;
    virtual void loadFeedbackSounds() = 0;
    virtual void openPuzzleFile(const QString& path) = 0;
    virtual void showInstalledVersionMessage() = 0;
    virtual void hookWindow() = 0;
    virtual void unhookWindow() = 0;
    virtual void installKeyboardHook() = 0;
    virtual void removeKeyboardHook() = 0;
    virtual void writeLastGame() = 0;
    virtual void askToSave() = 0;
    // Unloads every open form (the active one first when asked); true when none is left.
    virtual bool closeAllForms(bool activeFormFirst) = 0;
};

} // namespace quillory
