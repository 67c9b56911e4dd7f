#include "shell/export/CommandLineMain.h"

#include "shell/VersionInfo.h"
#include "shell/export/ClassSetExport.h"

#include <QGuiApplication>
#include <QHashSeed>

namespace quillory {
namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

bool wantsCommandLine(int argc, char** argv) {
    return isCommandLineRequest(argumentsOf(argc, argv));
}

int commandLineMain(int argc, char** argv) {
    // Whatever display the user has, or none: nothing here is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The PDF writer orders the fonts it embeds by their hash: a fixed seed keeps two runs
    // with the same layout seed byte for byte the same.
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillory"));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCommandLine(argumentsOf(argc, argv), out, err);
}

} // namespace quillory
