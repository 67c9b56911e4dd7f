#include "shell/ui/MainWindow.h"

#include "shell/GridKeys.h"
#include "shell/a11y/ScreenReaderNotice.h"
#include "shell/views/GridView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QScrollBar>
#include <QWindow>

namespace quillory {
namespace {

// Ctrl, pressed anywhere in the program's windows, reaches the window first and once.
class CtrlKeyWatcher : public QObject {
public:
    CtrlKeyWatcher(std::function<void()> pressed, QObject* parent)
        : QObject(parent), pressed_(std::move(pressed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An application-wide filter meets one key press again at the focused widget, so only the
        // delivery to the QWindow counts.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control &&
            qobject_cast<QWindow*>(watched))
            pressed_();
        // The press is never consumed, so Ctrl still works in key combinations.
        return false;
    }

private:
    std::function<void()> pressed_;
};

} // namespace

// The grid and the two lists during play: their keys, focus, clicks and scrolling go to
// the play handlers; Ctrl stops what is being said.
void MainWindow::connectPlay() {
    app_.announcer().beep = [] { QApplication::beep(); };
    app_.announcer().screenReader = (new ScreenReaderNotice(this))->voice();
    GridPlay* gridPlay = &app_.gridPlay();
    ListPlay* listPlay = &app_.listPlay();
    GridView* grid = gridView_;
    watchFocus(grid);
    connect(grid, &QAbstractItemView::clicked, gridPlay, &GridPlay::echoMovesFromNow);
    connect(grid, &QAbstractItemView::doubleClicked, gridPlay, &GridPlay::jumpToClueOfSquare);
    for (QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, gridPlay, &GridPlay::bringPendingCursorToCorner);
    ListControl* models[] = {&form_.acrossList, &form_.downList};
    for (int i = 0; i < 2; ++i) {
        ListControl* model = models[i];
        QListView* list = lists_[i];
        watchFocus(list);
        connect(list, &QAbstractItemView::doubleClicked, this,
                [listPlay, model] { listPlay->jumpFromRow(*model); });
        connect(model, &ListControl::currentIndexChanged, this,
                [listPlay, model] { listPlay->showRowLetterCount(*model); });
    }
    qApp->installEventFilter(new CtrlKeyWatcher([gridPlay] { gridPlay->hush(); }, this));
}

ListControl* MainWindow::playList(QObject* watched) {
    if (watched == lists_[0])
        return &form_.acrossList;
    if (watched == lists_[1])
        return &form_.downList;
    return nullptr;
}

// True when the event was play's alone and goes no further.
bool MainWindow::playEvent(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == gridView_) {
        // A release is reported but passed on, so the view still sees it.
        if (type == QEvent::KeyRelease) {
            app_.gridPlay().keyUp(Qt::Key(key->key()));
            return false;
        }
        return gridKeyPress(key);
    }
    ListControl* list = playList(watched);
    // Releases stop at the type test and are left to the list.
    return list && type == QEvent::KeyPress &&
           app_.listPlay().keyDown(*list, Qt::Key(key->key()), key->modifiers());
}

bool MainWindow::gridKeyPress(QKeyEvent* key) {
    return playGridKey(app_.gridPlay(),
                       {Qt::Key(key->key()), key->modifiers(), key->text(), key->isAutoRepeat()});
}

} // namespace quillory
