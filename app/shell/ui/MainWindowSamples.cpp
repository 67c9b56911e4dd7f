#include "shell/ui/MainWindow.h"

#include "files/SampleLists.h"

#include <QMenu>
#include <QMenuBar>

namespace quillory {

// File > Open Sample List: one item per list installed with the program. With none
// installed the one item says so, rather than the menu being empty and silent.
void MainWindow::buildSampleMenu(QMenu* file) {
    auto* menu = new QMenu(QStringLiteral("Open Sample &List"), this);
    menu->setObjectName(QStringLiteral("mnuFileOpenSample"));
    menu->setAccessibleName(QStringLiteral("Open Sample List"));
    const QList<SampleList> samples = sampleLists(sampleFolder());
    for (const SampleList& sample : samples) {
        QAction* item = menu->addAction(sample.caption);
        item->setObjectName(QStringLiteral("sampleList") + sample.caption);
        const QString path = sample.path;
        connect(item, &QAction::triggered, &app_, [this, path] { app_.openSampleList(path); });
    }
    if (samples.isEmpty()) {
        QAction* none = menu->addAction(QStringLiteral("No sample lists installed"));
        none->setObjectName(QStringLiteral("sampleListNone"));
        connect(none, &QAction::triggered, &app_, &PuzzleApp::sayNoSampleLists);
    }
    pauseHookWhileOpen(menu);
    QAction* open = form_.menu.mnuFileOpen;
    const QList<QAction*> items = file->actions();
    const qsizetype after = items.indexOf(open) + 1;
    file->insertMenu(items.value(after), menu);
}

} // namespace quillory
