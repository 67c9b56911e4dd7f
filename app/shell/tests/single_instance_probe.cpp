// Stands in for a copy of the program in the single-instance tests.
//   single_instance_probe serve ID   run as the first copy until another asks it forward
//   single_instance_probe start ID   start as a later copy would
#include "shell/SingleInstance.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    QTextStream out(stdout);
    quillory::SingleInstance instance(args[2]);
    if (args[1] == QLatin1String("start") && instance.activatePrevInstance()) {
        out << "handed over" << Qt::endl;
        return 0;
    }
    if (!instance.listen())
        return 1;
    if (args[1] == QLatin1String("start")) {
        out << "running" << Qt::endl;
        return 0;
    }
    QObject::connect(&instance, &quillory::SingleInstance::activationRequested, &app, [&] {
        out << "activated" << Qt::endl;
        QCoreApplication::exit(0);
    });
    out << "listening" << Qt::endl;
    return QCoreApplication::exec();
}
