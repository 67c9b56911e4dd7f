// Stands in for a copy of the program in the single-instance tests.
//   single_instance_probe serve ID [DELAY_MS]  run as the first copy until another asks it
//                                              forward, reaching the event loop only after
//                                              DELAY_MS, as a copy busy starting up does
//   single_instance_probe start ID [FILE]      start as a later copy would, and end
//   single_instance_probe run ID [FILE]        start as the program does: end if another
//                                              copy runs, else run until killed
// A copy asked forward prints "activated" and the file it was handed, if any.
#include "desktop/SingleInstance.h"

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
    const auto report = [&out](const QString& file) {
        out << "activated" << (file.isEmpty() ? QString() : u' ' + file) << Qt::endl;
    };
    if (args[1] == QLatin1String("start") || args[1] == QLatin1String("run")) {
        const QString file = quillory::fileToHandOver(args.mid(3));
        const bool running = quillory::becomeTheRunningCopy(instance, file);
        out << (running ? "running" : "ended") << Qt::endl;
        if (!running || args[1] == QLatin1String("start"))
            return 0;
        QObject::connect(&instance, &quillory::SingleInstance::activationRequested, &app, report);
        return QCoreApplication::exec();
    }
    if (!instance.listen())
        return 1;
    QObject::connect(&instance, &quillory::SingleInstance::activationRequested, &app,
                     [&](const QString& file) {
                         report(file);
                         QCoreApplication::exit(0);
                     });
    out << "listening" << Qt::endl;
    QThread::msleep(args.value(3).toULong());
    return QCoreApplication::exec();
}
