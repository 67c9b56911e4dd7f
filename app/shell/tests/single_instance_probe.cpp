// Stands in for a copy of the program in the single-instance tests.
//   single_instance_probe serve ID [DELAY_MS]  run as the first copy until another asks it
//                                              forward, reaching the event loop only after
//                                              DELAY_MS, as a copy busy starting up does
//   single_instance_probe start ID             start as a later copy would
#include "shell/SingleInstance.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    QTextStream out(stdout);
    quillory::SingleInstance instance(args[2]);
    if (args[1] == QLatin1String("start")) {
        out << (quillory::becomeTheRunningCopy(instance) ? "running" : "ended") << Qt::endl;
        return 0;
    }
    if (!instance.listen())
        return 1;
    QObject::connect(&instance, &quillory::SingleInstance::activationRequested, &app, [&] {
        out << "activated" << Qt::endl;
        QCoreApplication::exit(0);
    });
    out << "listening" << Qt::endl;
    QThread::msleep(args.value(3).toULong());
    return QCoreApplication::exec();
}
