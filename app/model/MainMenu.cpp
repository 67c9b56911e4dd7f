#include "model/MainMenu.h"

#include <QActionGroup>

namespace quillory {
namespace {

struct ItemSpec {
    QAction* MainMenu::*member; // nullptr for a separator
    const char* name;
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

const ItemSpec kSeparator{nullptr, nullptr, "", "", true, false, false};

const QList<MenuSpec>& menuTable() {
    static const QList<MenuSpec> table = {
        {"mnuFile",
         "&File",
         {{&MainMenu::mnuFileNew, "mnuFileNew", "&New", "Ctrl+N", true, false, false},
          kSeparator,
          {&MainMenu::mnuFileOpen, "mnuFileOpen", "&Open...", "Ctrl+O", true, false, false},
          kSeparator,
          {&MainMenu::mnuFileSave, "mnuFileSave", "&Save", "Ctrl+S", true, false, false},
          {&MainMenu::mnuFileSaveAs, "mnuFileSaveAs", "Save &As...", "", true, false, false},
          kSeparator,
          {&MainMenu::mnuFileImport, "mnuFileImport", "&Import Text File...", "Ctrl+I", true, false,
           false},
          kSeparator,
          {&MainMenu::mnuFilePrint, "mnuFilePrint", "&Print...", "Ctrl+P", true, false, false},
          {&MainMenu::mnuFilePrintPreview, "mnuFilePrintPreview", "Print Pre&view...",
           "Ctrl+Shift+P", true, false, false},
          {&MainMenu::mnuFilePrintAnswerKey, "mnuFilePrintAnswerKey", "Print Answer &Key...",
           "Ctrl+Alt+P", true, false, false},
          kSeparator,
          {&MainMenu::mnuFilePrintStandard, "mnuFilePrintStandard", "Standard P&rint", "", true,
           true, true},
          {&MainMenu::mnuFilePrintLarge, "mnuFilePrintLarge", "Lar&ge Print (18 point)", "", true,
           true, false},
          {&MainMenu::mnuFilePrintExtraLarge, "mnuFilePrintExtraLarge",
           "E&xtra Large Print (24 point)", "", true, true, false},
          {&MainMenu::mnuFilePrintSolidBlocks, "mnuFilePrintSolidBlocks",
           "Solid &Black Blocked Squares", "", true, true, false},
          kSeparator,
          {&MainMenu::mnuFileEmboss, "mnuFileEmboss", "&Emboss...", "Ctrl+E", true, false, false},
          {&MainMenu::mnuFileBrailleLines, "mnuFileBrailleLines", "Braille Page Leng&th...", "",
           true, false, false},
          kSeparator,
          {&MainMenu::mnuFileClose, "mnuFileClose", "&Close", "", true, false, false}}},
        {"mnuEdit",
         "&edit",
         {{&MainMenu::mnuToolsEditList, "mnuToolsEditList", "&edit List", "Ctrl+L", false, false,
           false}}},
        {"mnuView",
         "&View",
         {{&MainMenu::mnuViewCrossWord, "mnuViewCrossWord", "&CrossWord Puzzle", "", true, false,
           false},
          {&MainMenu::mnuViewWordSearchWithClues, "mnuViewWordSearchWithClues",
           "&Word Search with Clues Puzzle", "", true, false, false},
          {&MainMenu::mnuViewWordSearch, "mnuViewWordSearch", "Word &Search Puzzle", "", true,
           false, false},
          {&MainMenu::mnuViewFeedBack, "mnuViewFeedBack", "&Feedback", "", true, true, true},
          kSeparator,
          {&MainMenu::mnuViewStatusBar, "mnuViewStatusBar", "Status &Bar", "", true, true, true},
          kSeparator,
          {&MainMenu::mnuViewLarger, "mnuViewLarger", "&Larger", "Ctrl++", true, false, false},
          {&MainMenu::mnuViewSmaller, "mnuViewSmaller", "S&maller", "Ctrl+-", true, false, false},
          {&MainMenu::mnuViewNextList, "mnuViewNextList", "&Other Clue List", "F7", true, false,
           false},
          kSeparator,
          {&MainMenu::mnuViewColoursStandard, "mnuViewColoursStandard", "S&tandard Colours",
           "Ctrl+Alt+1", true, true, true},
          {&MainMenu::mnuViewColoursDark, "mnuViewColoursDark", "High Contrast &Dark", "Ctrl+Alt+2",
           true, true, false},
          {&MainMenu::mnuViewColoursLight, "mnuViewColoursLight", "High Contrast Li&ght",
           "Ctrl+Alt+3", true, true, false},
          {&MainMenu::mnuViewColoursYellow, "mnuViewColoursYellow", "&Yellow on Black",
           "Ctrl+Alt+4", true, true, false}}},
        {"mnuHotKeys",
         "Hot &Keys",
         {{&MainMenu::mnuHotKeysCurrentCategory, "mnuHotKeysCurrentCategory",
           "Read &Current category", "F5", true, false, false},
          kSeparator,
          {&MainMenu::mnuHotKeysStatusLine, "mnuHotKeysStatusLine", "Read &Status Line", "F6", true,
           false, false},
          {&MainMenu::mnuHotKeysPattern, "mnuHotKeysPattern", "Hear the &Pattern", "Ctrl+Space",
           true, false, false},
          {&MainMenu::mnuHotKeysCrossing, "mnuHotKeysCrossing", "Hear the C&rossing",
           "Ctrl+Shift+Space", true, false, false},
          kSeparator,
          {&MainMenu::mnuHotKeysSelfVoicing, "mnuHotKeysSelfVoicing", "Self &Voicing", "Ctrl+F12",
           true, true, true}}},
        {"mnuTools",
         "&Tools",
         {{&MainMenu::mnuToolsSpeechSettings, "mnuToolsSpeechSettings", "Speech &Settings...",
           "Ctrl+Shift+F12", true, false, false},
          {&MainMenu::mnuToolsScreenReaderGrid, "mnuToolsScreenReaderGrid",
           "&Let the screen reader read the grid", "", true, true, false},
          kSeparator,
          {&MainMenu::mnuSetpassword, "mnuSetpassword", "Set &Password...", "", true, false, false},
          kSeparator,
          {&MainMenu::mnuToolsRegenPuzzle, "mnuToolsRegenPuzzle", "&Regenerate Puzzle", "F11", true,
           false, false},
          {&MainMenu::mnuToolsStartAgain, "mnuToolsStartAgain", "Start &Again", "Ctrl+Shift+F11",
           true, false, false}}},
        {"mnuHelp",
         "&Help",
         {{&MainMenu::mnuHelpTopics, "mnuHelpTopics", "&Help Topics", "F1", true, false, false},
          kSeparator,
          {&MainMenu::mnuHelpCheckForUpdates, "mnuHelpCheckForUpdates", "Check for &Updates...", "",
           true, false, false},
          kSeparator,
          {&MainMenu::mnuHelpAbout, "mnuHelpAbout", "&About Quillory...", "", true, false, false}}},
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
        for (const ItemSpec& item : row.items) {
            QAction* action = makeItem(item, this);
            if (item.member)
                this->*item.member = action;
            menu.items.append(action);
        }
        menus_.append(menu);
    }
    // The print sizes are one choice: a radio group.
    auto* printSizes = new QActionGroup(this);
    for (QAction* size : {mnuFilePrintStandard, mnuFilePrintLarge, mnuFilePrintExtraLarge})
        printSizes->addAction(size);
    // On most keyboards Plus needs Shift; the key that carries it works without.
    mnuViewLarger->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
}

QList<QAction*> MainMenu::commands() const {
    QList<QAction*> all;
    for (const MenuModel& menu : menus_) {
        for (QAction* action : menu.items) {
            if (!action->isSeparator())
                all.append(action);
        }
    }
    return all;
}

} // namespace quillory
