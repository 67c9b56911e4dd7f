#include "model/MainMenu.h"

namespace quillory {
namespace {

struct ItemSpec {
    const char* name; // nullptr for a separator
    const char* caption;
    const char* shortcut;
    bool enabled;
    bool checkable;
    bool checked;
};

struct MenuSpec {
    const char* name;
    const char* caption;
    QList<ItemSpec> items;
};

constexpr ItemSpec kSeparator{nullptr, "", "", true, false, false};

const QList<MenuSpec>& menuTable() {
    static const QList<MenuSpec> table = {
        {"mnuFile",
         "&File",
         {{"mnuFileNew", "&New", "Ctrl+N", true, false, false},
          kSeparator,
          {"mnuFileOpen", "&Open...", "Ctrl+O", true, false, false},
          kSeparator,
          {"mnuFileSave", "&Save", "Ctrl+S", true, false, false},
          {"mnuFileSaveAs", "Save &As...", "", true, false, false},
          kSeparator,
          {"mnuFileImport", "&Import Text File...", "Ctrl+I", true, false, false},
          kSeparator,
          {"mnuFilePrint", "&Print...", "Ctrl+P", true, false, false},
          kSeparator,
          {"mnuFileEmboss", "&Emboss...", "Ctrl+E", true, false, false},
          kSeparator,
          {"mnuFileClose", "&Close", "", true, false, false}}},
        {"mnuEdit", "&edit", {{"mnuToolsEditList", "&edit List", "Ctrl+L", false, false, false}}},
        {"mnuView",
         "&View",
         {{"mnuViewCrossWord", "&CrossWord Puzzle", "", true, false, false},
          {"mnuViewWordSearchWithClues", "&Word Search with Clues Puzzle", "", true, false, false},
          {"mnuViewWordSearch", "Word &Search Puzzle", "", true, false, false},
          {"mnuViewFeedBack", "&Feedback", "", true, true, true},
          kSeparator,
          {"mnuViewStatusBar", "Status &Bar", "", true, true, true}}},
        {"mnuHotKeys",
         "Hot &Keys",
         {{"mnuHotKeysCurrentCategory", "Read &Current category", "F5", true, false, false},
          kSeparator,
          {"mnuHotKeysStatusLine", "Read &Status Line", "F6", true, false, false},
          kSeparator,
          {"mnuHotKeysSelfVoicing", "Self &Voicing", "Ctrl+F12", true, true, true}}},
        {"mnuTools",
         "&Tools",
         {{"mnuToolsSpeechSettings", "Speech &Settings...", "Ctrl+Shift+F12", true, false, false},
          kSeparator,
          {"mnuSetpassword", "Set &Password...", "", true, false, false},
          kSeparator,
          {"mnuToolsRegenPuzzle", "&Regenerate Puzzle", "F11", true, false, false}}},
        {"mnuHelp",
         "&Help",
         {{"mnuHelpTopics", "&Help Topics", "F1", true, false, false},
          kSeparator,
          {"mnuHelpCheckForUpdates", "Check for &Updates...", "", true, false, false},
          kSeparator,
          {"mnuHelpAbout", "&About Quillet...", "", true, false, false}}},
    };
    return table;
}

QAction* makeItem(const ItemSpec& entry, QObject* parent) {
    auto* action = new QAction(parent);
    if (!entry.name) {
        action->setSeparator(true);
        return action;
    }
    action->setObjectName(QString::fromLatin1(entry.name));
    action->setText(QString::fromLatin1(entry.caption));
    action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
    action->setEnabled(entry.enabled);
    action->setCheckable(entry.checkable);
    action->setChecked(entry.checked);
    return action;
}

} // namespace

MainMenu::MainMenu(QObject* parent) : QObject(parent) {
    for (const MenuSpec& row : menuTable()) {
        MenuModel menu{QString::fromLatin1(row.name), QString::fromLatin1(row.caption), {}};
        for (const ItemSpec& item : row.items)
            menu.items.append(makeItem(item, this));
        menus_.append(menu);
    }
}

QAction* MainMenu::item(const QString& name) const {
    for (const MenuModel& menu : menus_) {
        for (QAction* action : menu.items) {
            if (action->objectName() == name)
                return action;
        }
    }
    qFatal("No menu item %s", qPrintable(name));
}

} // namespace quillory
