#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QString>

namespace quillory {

// One menu of the menu bar: its caption and its items in order, separators included.
struct MenuModel {
    QString name;
    QString caption;
    QList<QAction*> items;
};

// The main window's whole menu bar as actions: each command, with its caption, shortcut
// and initial enabled and checked state, is one named QAction, so the menu, the shortcut
// and the tests all reach the same command and a misspelt one does not compile. Each
// action also carries its member's name as its object name.
class MainMenu : public QObject {
    Q_OBJECT
public:
    explicit MainMenu(QObject* parent = nullptr);

    const QList<MenuModel>& menus() const { return menus_; }
    // Every command of the menu bar in menu order, separators left out.
    QList<QAction*> commands() const;

    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileImport = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFilePrintPreview = nullptr;
    QAction* mnuFilePrintAnswerKey = nullptr;
    QAction* mnuFilePrintStandard = nullptr;
    QAction* mnuFilePrintLarge = nullptr;
    QAction* mnuFilePrintExtraLarge = nullptr;
    QAction* mnuFilePrintSolidBlocks = nullptr;
    QAction* mnuFileEmboss = nullptr;
    QAction* mnuFileBrailleLines = nullptr;
    QAction* mnuFileClose = nullptr;
    QAction* mnuToolsEditList = nullptr;
    QAction* mnuViewCrossWord = nullptr;
    QAction* mnuViewWordSearchWithClues = nullptr;
    QAction* mnuViewWordSearch = nullptr;
    QAction* mnuViewFeedBack = nullptr;
    QAction* mnuViewStatusBar = nullptr;
    QAction* mnuViewLarger = nullptr;
    QAction* mnuViewSmaller = nullptr;
    // When there is room for one clue list only, brings the other into view.
    QAction* mnuViewNextList = nullptr;
    // The colour schemes, one checked at a time.
    QAction* mnuViewColoursStandard = nullptr;
    QAction* mnuViewColoursDark = nullptr;
    QAction* mnuViewColoursLight = nullptr;
    QAction* mnuViewColoursYellow = nullptr;
    QAction* mnuHotKeysCurrentCategory = nullptr;
    QAction* mnuHotKeysStatusLine = nullptr;
    QAction* mnuHotKeysPattern = nullptr;
    QAction* mnuHotKeysCrossing = nullptr;
    QAction* mnuHotKeysSelfVoicing = nullptr;
    QAction* mnuToolsSpeechSettings = nullptr;
    QAction* mnuToolsScreenReaderGrid = nullptr;
    QAction* mnuSetpassword = nullptr;
    QAction* mnuToolsRegenPuzzle = nullptr;
    QAction* mnuToolsStartAgain = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuHelpCheckForUpdates = nullptr;
    QAction* mnuHelpAbout = nullptr;

private:
    QList<MenuModel> menus_;
};

} // namespace quillory
