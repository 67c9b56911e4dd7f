#pragma once

namespace quillory {

// Whether the grid's key filter acts on the grid's keys. It acts only while the grid has
// the focus, no menu is open and no modal dialog is up. Each of these is told by whoever
// sees it happen, and the answer follows from them: no command sets it, so no path of a
// command can forget to give the keys back.
class KeyHook {
public:
    bool active() const { return gridFocused_ && !menuOpen_ && dialogsOpen_ == 0; }

    // The filter is installed on the grid once the window is up and removed as it closes.
    bool installed() const { return installed_; }
    void setInstalled(bool installed) { installed_ = installed; }

    void setGridFocused(bool focused) { gridFocused_ = focused; }
    void setMenuOpen(bool open) { menuOpen_ = open; }

    // Held by the dialog layer for as long as a modal dialog is open; dialogs may open
    // from inside one another.
    class DialogOpen {
    public:
        explicit DialogOpen(KeyHook& hook) : hook_(hook) { ++hook_.dialogsOpen_; }
        ~DialogOpen() { --hook_.dialogsOpen_; }
        DialogOpen(const DialogOpen&) = delete;
        DialogOpen& operator=(const DialogOpen&) = delete;

    private:
        KeyHook& hook_;
    };

private:
    bool installed_ = false;
    bool gridFocused_ = false;
    bool menuOpen_ = false;
    int dialogsOpen_ = 0;
};

} // namespace quillory
