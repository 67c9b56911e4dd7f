#include "audio/AudioStartup.h"
#include "desktop/SingleInstance.h"
#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "export/CommandLineMain.h"
#include "platform/SettingsStore.h"
#include "shell/VersionInfo.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/QtModalDialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Every argument is read before anything starts: the help, the version, a refused
    // argument and a class set exported from the command line need no window, no display
    // and no other copy's leave.
    const quillory::ProgramStart start =
        quillory::readProgramArguments(quillory::programArguments(argc, argv));
    if (start.mode != quillory::ProgramStart::Mode::Window)
        return quillory::commandLineMain(argv, start);
    // Qt reads none of them: a file to open whose name looks like one of Qt's own options
    // still opens.
    int qtArgumentCount = 1;
    QApplication app(qtArgumentCount, argv);
    QApplication::setApplicationName(QStringLiteral("Quillory"));
    QApplication::setApplicationVersion(QString::fromLatin1(quillory::kProgramVersion));

    const QStringList& arguments = start.windowArguments;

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
