#include "shell/ShellRoutines.h"

#include "platform/AppPaths.h"
#include "shell/CommandLine.h"

#include <QDir>

namespace quillory {

ShellRoutines::ShellRoutines(PuzzleDocument& doc, MainFormModel& form, SettingsStore& settings,
                             ModalDialogs& dialogs, ShellServices& services, Announcer& announcer,
                             AudioFactory audio)
    : doc_(doc), form_(form), settings_(settings), dialogs_(dialogs), services_(services),
      announcer_(announcer), audio_(std::move(audio)) {}

void ShellRoutines::startBeforeWindow(const QStringList& arguments) {
    announcer_.selfVoicing = false;
    announcer_.speechStarted = false;
    settings_.createSettingsKey(kSettingsKey);
    initSpeech(announcer_, settings_, dialogs_, audio_, [this] { speechLost(); });
    startRequest_ = readStartRequest(getCommandLine(arguments, 2));
    if (startRequest_.switchArgument == QLatin1String("/updated"))
        services_.showInstalledVersionMessage();
    announcer_.feedback = settings_.value(settings::kFeedback);
}

void ShellRoutines::initializeWindow() {
    startSoundPlayer(announcer_, dialogs_, audio_);
    loadWindow();
    services_.hookWindow();
    services_.installKeyboardHook();
    dialogs_.keyHook().setInstalled(true);
    if (!announcer_.selfVoicing)
        form_.menu.mnuToolsSpeechSettings->setEnabled(false);
    // The check mark says what a screen reader announces: it follows the setting read.
    form_.menu.mnuHotKeysSelfVoicing->setChecked(announcer_.selfVoicing);
    form_.menu.mnuViewFeedBack->setChecked(announcer_.feedback);
}

void ShellRoutines::loadWindow() {
    services_.scaleForm();
    form_.setWindowTitle(QStringLiteral("Quillory"));
    doc_.building = false;
    doc_.editing = true;
    doc_.play.echoOnEnterCell = false;
    if (!announcer_.speechStarted)
        saySpeechUnavailable();
    sayDamagedSettings();
    ensureDocumentsFolder();
    services_.loadFeedbackSounds();
    QString& file = startRequest_.filePath;
    if (!file.isEmpty())
        file = longPathName(file);
    services_.openPuzzleFile(file);
}

// Speech starts in the background and may fail at any time, before the window loads or
// after: the user is told once either way.
void ShellRoutines::saySpeechUnavailable() {
    if (speechUnavailableSaid_)
        return;
    speechUnavailableSaid_ = true;
    dialogs_.messageBox(QStringLiteral("Selfvoice speech will not be available."),
                        MessageButtons::Ok, MessageIcon::Critical);
}

// Self-voicing is off from here on, and the menu says so as it does when speech never
// started; the stored setting is kept for the next run.
void ShellRoutines::speechLost() {
    form_.menu.mnuToolsSpeechSettings->setEnabled(false);
    form_.menu.mnuHotKeysSelfVoicing->setChecked(false);
    saySpeechUnavailable();
}

// Nothing of the old file is lost: it is kept under another name, and the user hears
// where, and why it was not read when that is known.
void ShellRoutines::sayDamagedSettings() {
    const std::optional<DamagedSettingsNotice> notice = settings_.takeDamagedNotice();
    if (!notice)
        return;
    QString text = QStringLiteral("The settings file could not be read, so Quillory starts "
                                  "with its usual settings.");
    if (!notice->reason.isEmpty())
        text += u' ' + notice->reason;
    if (notice->keptAs.isEmpty())
        text += QStringLiteral(" Settings you change now will not be kept.");
    else
        text += QStringLiteral(" The damaged file was kept as ") + notice->keptAs;
    dialogs_.messageBox(text, MessageButtons::Ok, MessageIcon::Exclamation);
}

void ShellRoutines::ensureDocumentsFolder() {
    const QString documents = documentsFolder();
    if (documents.isEmpty()) {
        dialogs_.messageBox(QStringLiteral("The folder does not exist"), MessageButtons::Ok,
                            MessageIcon::None);
        return;
    }
    QDir().mkpath(puzzleFolder());
}

void ShellRoutines::menuOpened() {
    dialogs_.keyHook().setMenuOpen(true);
}

void ShellRoutines::menuClosed() {
    dialogs_.keyHook().setMenuOpen(false);
}

void ShellRoutines::onCloseRequested() {
    announcer_.soundPlayer.reset();
    doc_.puzzle.gridGenerator.reset();
    settings_.setValue(settings::kFeedback, announcer_.feedback);
    services_.writeLastGame();
    services_.askToSave();
}

void ShellRoutines::unloadWindow() {
    services_.unhookWindow();
    services_.removeKeyboardHook();
    dialogs_.keyHook().setInstalled(false);
    if (announcer_.speechStarted)
        unloadSpeech(announcer_, dialogs_);
    services_.closeAllForms(false);
}

void ShellRoutines::onCloseTriggered() {
    services_.unhookWindow();
    services_.removeKeyboardHook();
    dialogs_.keyHook().setInstalled(false);
    services_.closeAllForms(false);
}

} // namespace quillory
