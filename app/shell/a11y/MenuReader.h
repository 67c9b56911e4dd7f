#pragma once

#include "audio/Announcer.h"

#include <QAction>
#include <QString>

class QMenu;

namespace quillory {

// The words a menu item is read with: its caption without the mnemonic mark, whether it
// is checked or unavailable, and its shortcut ("Self Voicing, checked, Ctrl+F12").
QString menuItemWords(const QAction& item);

// Self-voicing reads the menus: each menu as it opens and each item as it is reached, with
// its shortcut, so that a student who relies on the program's own voice can find every
// command. A running screen reader reads them itself, and the program's voice then stays
// out of its way.
class MenuReader {
public:
    static void watch(QMenu* menu, Announcer& audio);
};

} // namespace quillory
