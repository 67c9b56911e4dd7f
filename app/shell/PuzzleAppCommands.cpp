#include "shell/PuzzleApp.h"

#include "audio/AudioMenuCommands.h"
#include "desktop/FeedUpdateComponent.h"
#include "play/HearEntry.h"
#include "play/Progress.h"
#include "shell/MenuCommand.h"

namespace quillory {

// The menu commands that need no widget; the window binds the few that open one.
void PuzzleApp::connectCommands() {
    MainMenu& menu = form_.menu;
    onCommand(menu.mnuFileNew, this, [this] {
        doc_.crosswordSource = {};
        places_.forgetPuzzle();
        editor_.newList();
    });
    onCommand(menu.mnuFileClose, this, [this] { routines_.onCloseTriggered(); });
    onCommand(menu.mnuToolsEditList, this, [this] { editList(); });
    onCommand(menu.mnuFileOpen, this, [this] { files_.onOpenTriggered(); });
    onCommand(menu.mnuFileSave, this, [this] { files_.onSaveTriggered(); });
    onCommand(menu.mnuFileSaveAs, this, [this] { files_.saveFileAs(); });
    onCommand(menu.mnuFileImport, this, [this] { files_.onImportTriggered(); });
    onCommand(menu.mnuFilePrint, this, [this] { output_.onPrintTriggered(); });
    onCommand(menu.mnuFilePrintPreview, this, [this] { output_.onPrintPreviewTriggered(); });
    onCommand(menu.mnuFilePrintAnswerKey, this, [this] { output_.onPrintAnswerKeyTriggered(); });
    onCommand(menu.mnuFileEmboss, this, [this] { output_.onEmbossTriggered(); });
    connectPrintChoices();
    onCommand(menu.mnuSetpassword, this, [this] { files_.onSetPasswordTriggered(); });
    onCommand(menu.mnuToolsSpeechSettings, this, [this] {
        // A dialog of its own, not one of the modal dialogs: the grid's keys rest all the same.
        const KeyHook::DialogOpen open(dialogs_.keyHook());
        showSpeechSettings(announcer_);
    });
    onCommand(menu.mnuHotKeysCurrentCategory, this, [this] { editor_.readCategory(); });
    onCommand(menu.mnuToolsRegenPuzzle, this, [this] { regenerate(); });
    onCommand(menu.mnuToolsStartAgain, this, [this] { places_.startAgain(); });
    onCommand(menu.mnuHotKeysStatusLine, this, [this] { speakStatusLine(gridPlay_.context()); });
    onCommand(menu.mnuHotKeysPattern, this, [this] { hearPattern(gridPlay_.context()); });
    onCommand(menu.mnuHotKeysCrossing, this, [this] { hearCrossing(gridPlay_.context()); });
    connectViewCommands();
    connectHelpCommands();
    connectSizeCommands();
}

// The choices of the printed and embossed pages are said as they are made.
void PuzzleApp::connectPrintChoices() {
    MainMenu& menu = form_.menu;
    const auto say = [this](const QString& text) {
        if (!announcer_.speakAsked(text))
            dialogs_.messageBox(text, MessageButtons::Ok, MessageIcon::Information);
    };
    for (auto [action, size] : {std::pair{menu.mnuFilePrintStandard, PrintSize::Standard},
                                std::pair{menu.mnuFilePrintLarge, PrintSize::Large},
                                std::pair{menu.mnuFilePrintExtraLarge, PrintSize::ExtraLarge}})
        onCommand(action, this, [this, say, size] { say(output_.choosePrintSize(size)); });
    onCommand(menu.mnuFilePrintSolidBlocks, this,
              [this, say] { say(output_.toggleSolidBlocks()); });
    onCommand(menu.mnuFileBrailleLines, this, [this, say] {
        if (const std::optional<QString> said = output_.askBrailleLines())
            say(*said);
    });
}

void PuzzleApp::connectViewCommands() {
    MainMenu& menu = form_.menu;
    onCommand(menu.mnuViewCrossWord, this, [this] { views_.showCrossword(); });
    onCommand(menu.mnuViewWordSearchWithClues, this, [this] { views_.showWordSearchWithClues(); });
    onCommand(menu.mnuViewWordSearch, this, [this] { views_.showWordSearch(); });
    onCommand(menu.mnuViewStatusBar, this, [this] { editor_.onStatusBarTriggered(); });
    onCommand(menu.mnuViewFeedBack, this,
              [this] { toggleFeedback(announcer_, *form_.menu.mnuViewFeedBack, settings_); });
    onCommand(menu.mnuHotKeysSelfVoicing, this, [this] {
        toggleSelfVoicing(announcer_, *form_.menu.mnuHotKeysSelfVoicing, settings_, dialogs_);
    });
    onCommand(menu.mnuToolsScreenReaderGrid, this,
              [this] { screenReader_.toggleScreenReaderReadsGrid(); });
}

// A puzzle part-solved is made anew only once the student agrees to lose the progress.
void PuzzleApp::regenerate() {
    if (refuseNewLayout())
        return;
    if (confirmRegenerate(gridPlay_.context()))
        driver_.regenerate();
}

void PuzzleApp::connectSizeCommands() {
    for (auto [action, direction] :
         {std::pair{form_.menu.mnuViewLarger, +1}, std::pair{form_.menu.mnuViewSmaller, -1}}) {
        onCommand(action, this, [this, direction] {
            if (changeEnlargement(direction, enlargement_, form_, announcer_, dialogs_))
                emit enlargementChanged(enlargement_.factor());
        });
    }
}

void PuzzleApp::connectHelpCommands() {
    onCommand(form_.menu.mnuHelpTopics, this, [this] { showHelpTopics(dialogs_); });
    onCommand(form_.menu.mnuHelpAbout, this, [this] { showAbout(announcer_, dialogs_); });
}

// The check runs in the background: the window answers every key meanwhile. What it is
// doing is shown in the window and said as well.
void PuzzleApp::checkForUpdates(const UpdateCheckView& view) {
    UpdateCheckView said = view;
    said.checking = [this, checking = view.checking](const QString& text) {
        if (checking)
            checking(text);
        announcer_.announce(Cue::spoken(text));
    };
    runUpdateCheck(true, updater(), dialogs_, *this, said);
}

void PuzzleApp::cancelUpdateCheck() {
    updater().cancelCheck();
}

// Made on first use, from the feed named in the settings: a file path or an https address.
UpdateComponent& PuzzleApp::updater() {
    if (!updater_) {
        const QString feed = settings_.value(settings::kUpdateFeed);
        updater_ = std::make_unique<FeedUpdateComponent>(
            feed.startsWith(u'/') ? QUrl::fromLocalFile(feed) : QUrl(feed),
            [](const QUrl& url, FeedUpdateComponent::FeedDone done) {
                return readFeed(url, std::move(done));
            },
            [this](const QUrl& page) { dialogs_.openWithDesktop(page); },
            [this](const QString& text) {
                dialogs_.messageBox(text, MessageButtons::Ok, MessageIcon::Information);
            });
    }
    return *updater_;
}

} // namespace quillory
