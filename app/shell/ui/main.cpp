#include "audio/AudioStartup.h"
#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "platform/SettingsStore.h"
#include "shell/SingleInstance.h"
#include "shell/VersionInfo.h"
#include "shell/export/CommandLineMain.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/QtModalDialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    // A class set exported from the command line needs no window, no display and no
    // other copy's leave.
    if (quillory::wantsCommandLine(argc, argv))
        return quillory::commandLineMain(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillory"));
    QApplication::setApplicationVersion(QString::fromLatin1(quillory::kProgramVersion));

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    quillory::SingleInstance instance;
    if (!quillory::becomeTheRunningCopy(instance, quillory::fileToHandOver(arguments)))
        return 0;

    quillory::PuzzleDocument doc;
    quillory::ShownPuzzle shown;
    quillory::SettingsStore settings;
    quillory::QtModalDialogs dialogs;
    quillory::MainWindow window(doc, shown, settings, dialogs, quillory::productAudioFactory());
    QObject::connect(&instance, &quillory::SingleInstance::activationRequested, &window,
                     &quillory::MainWindow::bringToFront);
    dialogs.setOwner(&window,
                     [&window](const QObject& control) { return window.widgetShowing(control); });
    window.start(arguments);
    return QApplication::exec();
}
