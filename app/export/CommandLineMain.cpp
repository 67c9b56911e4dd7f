#include "export/CommandLineMain.h"

#include "export/ClassSetExport.h"
#include "shell/VersionInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHashSeed>
#include <QTextStream>

namespace quillory {
namespace {

void nameTheApplication() {
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
}

int answerWithoutExport(const ProgramStart& start) {
    QTextStream out(stdout);
    if (start.mode == ProgramStart::Mode::Help) {
        out << programUsage() << Qt::flush;
        return kExitDone;
    }
    if (start.mode == ProgramStart::Mode::Version) {
        out << versionLine() << Qt::flush;
        return kExitDone;
    }
    QTextStream err(stderr);
    err << "wrenly: " << start.error << Qt::endl;
    return kExitBadArguments;
}

int exportClassSet(char** argv, const ProgramStart& start) {
    // Whatever display the user has, or none: nothing here is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The PDF writer orders the fonts it embeds by their hash: a fixed seed keeps two runs
    // with the same layout seed byte for byte the same.
    QHashSeed::setDeterministicGlobalSeed();
    // Qt reads none of the arguments: they were all read before it started.
    int qtArgumentCount = 1;
    QGuiApplication app(qtArgumentCount, argv);
    nameTheApplication();
    QTextStream err(stderr);
    return runExportAskingOnTerminal(start.exportOptions, err);
}

} // namespace

QStringList programArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int commandLineMain(char** argv, const ProgramStart& start) {
    if (start.mode == ProgramStart::Mode::Export)
        return exportClassSet(argv, start);
    int qtArgumentCount = 1;
    QCoreApplication app(qtArgumentCount, argv);
    nameTheApplication();
    return answerWithoutExport(start);
}

} // namespace quillory
