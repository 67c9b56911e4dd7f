#include "shell/PuzzleApp.h"

#include "files/SampleLists.h"

namespace quillory {

PuzzleApp::PuzzleApp(PuzzleDocument& doc, ShownPuzzle& shown, SettingsStore& settings,
                     ModalDialogs& dialogs, AudioFactory audio, AppWindow& window)
    : doc_(doc), settings_(settings), dialogs_(dialogs), window_(window), announcer_(dialogs),
      routines_(doc, form_, settings, dialogs, *this, announcer_, std::move(audio)),
      driver_(doc, shown, form_, dialogs), views_(doc, shown, form_, dialogs, driver_, announcer_),
      files_(doc, form_, dialogs, settings, driver_, views_, announcer_),
      editor_(doc, shown, form_, dialogs, driver_, views_, files_, announcer_),
      output_(doc, shown, form_, dialogs, settings),
      gridPlay_(doc, shown, form_, dialogs, announcer_),
      listPlay_(doc, shown, form_, dialogs, announcer_), enlargement_(settings),
      screenReader_(form_, settings, dialogs, announcer_), places_(doc, dialogs, announcer_) {
    wireServices();
    connectCommands();
}

PuzzleApp::~PuzzleApp() = default;

// The services that ask each other: the editor follows the file that is open, and the
// answers are printed and revealed only past the list's lock.
void PuzzleApp::wireServices() {
    editor_.follow(files_);
    output_.answersAllowed = [this] { return files_.listUnlocked() || files_.passListLock(); };
    gridPlay_.listUnlocked = [this] { return files_.listUnlocked(); };
    connect(&driver_, &GenerationDriver::gridTrimmed, this, &PuzzleApp::gridTrimmed);
    connect(&files_, &PuzzleFiles::puzzleFileRead, &places_, &KeptPlaces::puzzleFileRead);
    connect(&files_, &PuzzleFiles::listImported, &places_, &KeptPlaces::forgetPuzzle);
    views_.keptGridToGoOn = [this] { return places_.gridToGoOn(); };
}

void PuzzleApp::startBeforeWindow(const QStringList& arguments) {
    routines_.startBeforeWindow(arguments);
}

void PuzzleApp::initializeWindow() {
    routines_.initializeWindow();
}

void PuzzleApp::askWhoReadsGrid(QObject* context) {
    screenReader_.start(context, screenReaderProbe_);
}

// Closing is never cancelled, and a close asked for while unloading (closing the forms
// closes the window again) is the same one.
void PuzzleApp::closeRequested() {
    if (closing_)
        return;
    closing_ = true;
    places_.closePuzzle();
    routines_.onCloseRequested();
    routines_.unloadWindow();
}

// The grid's keys must not act while a menu is open.
void PuzzleApp::menuOpened() {
    if (windowHooked_)
        routines_.menuOpened();
}

void PuzzleApp::menuClosed() {
    if (windowHooked_)
        routines_.menuClosed();
}

void PuzzleApp::sayNoSampleLists() {
    dialogs_.messageBox(QStringLiteral("No sample lists were found in ") + sampleFolder() +
                            QStringLiteral("."),
                        MessageButtons::Ok, MessageIcon::Information);
}

void PuzzleApp::wordBoxFocused() {
    if (doc_.editing)
        editor_.onWordBoxFocused();
}

void PuzzleApp::clueBoxFocused() {
    if (doc_.editing)
        editor_.onClueBoxFocused();
}

void PuzzleApp::scaleForm() {
    window_.scaleForm();
}

void PuzzleApp::loadFeedbackSounds() {
    announcer_.loadCatalogue();
}

void PuzzleApp::openPuzzleFile(const QString& path) {
    files_.openPuzzleFile(path);
}

void PuzzleApp::showInstalledVersionMessage() {
    dialogs_.messageBox(updatedMessage(), MessageButtons::Ok, MessageIcon::Information);
}

void PuzzleApp::hookWindow() {
    windowHooked_ = true;
}

void PuzzleApp::unhookWindow() {
    windowHooked_ = false;
}

// The grid's key filter is the window's own event filter, put on the grid as the window is
// built; the key hook records the span in which start-up counts it installed.
void PuzzleApp::installKeyboardHook() {}
void PuzzleApp::removeKeyboardHook() {}

void PuzzleApp::writeLastGame() {
    files_.writeLastGame();
}

void PuzzleApp::askToSave() {
    editor_.askToSave();
}

bool PuzzleApp::closeAllForms(bool activeFormFirst) {
    return window_.closeAllForms(activeFormFirst);
}

} // namespace quillory
