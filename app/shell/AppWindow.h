#pragma once

namespace quillory {

// What the app asks of its window: the few steps only real widgets can take. The window
// implements it; a test of the app alone gives its own.
class AppWindow {
public:
    virtual ~AppWindow() = default;

    // Sizes the form from the screen it opens on, fonts and menus included.
    virtual void scaleForm() = 0;
    // Closes every top-level window (the active one first when asked), this one last;
    // true when none is left open.
    virtual bool closeAllForms(bool activeFormFirst) = 0;
};

} // namespace quillory
