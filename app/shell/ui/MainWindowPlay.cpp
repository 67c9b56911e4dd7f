#include "shell/ui/MainWindow.h"

#include "shell/views/GridView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QScrollBar>
#include <QWindow>

namespace quillory {
namespace {

// Keys the grid moves its own cursor with; every other key is play's alone.
bool isNavigationKey(Qt::Key key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

// Ctrl, pressed anywhere in the program's windows, reaches the window first and once.
class CtrlKeyWatcher : public QObject {
public:
    CtrlKeyWatcher(std::function<void()> pressed, QObject* parent)
        : QObject(parent), pressed_(std::move(pressed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control &&
            qobject_cast<QWindow*>(watched))
            pressed_();
        return false;
    }

private:
    std::function<void()> pressed_;
};

} // namespace

// The grid and the two lists during play: their keys, focus, clicks and scrolling go to
// the play handlers; Ctrl stops what is being said.
void MainWindow::connectPlay() {
    gridPlay_.listUnlocked = [this] { return files_.listUnlocked(); };
    announcer_.beep = [] { QApplication::beep(); };
    GridView* grid = gridView_;
    watchFocus(grid);
    connect(grid, &QAbstractItemView::clicked, this, [this] { gridPlay_.click(); });
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { gridPlay_.doubleClick(); });
    for (QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { gridPlay_.scrolled(); });
    ListControl* models[] = {&form_.acrossList, &form_.downList};
    for (int i = 0; i < 2; ++i) {
        ListControl* model = models[i];
        QListView* list = lists_[i];
        watchFocus(list);
        connect(list, &QAbstractItemView::doubleClicked, this,
                [this, model] { listPlay_.doubleClick(*model); });
        connect(model, &ListControl::currentIndexChanged, this,
                [this, model] { listPlay_.click(*model); });
    }
    qApp->installEventFilter(new CtrlKeyWatcher([this] { gridPlay_.ctrlPressed(); }, this));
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
        if (type == QEvent::KeyRelease) {
            gridPlay_.keyUp(Qt::Key(key->key()));
            return false;
        }
        return gridKeyPress(key);
    }
    ListControl* list = playList(watched);
    return list && type == QEvent::KeyPress &&
           listPlay_.keyDown(*list, Qt::Key(key->key()), key->modifiers());
}

bool MainWindow::gridKeyPress(QKeyEvent* key) {
    const auto code = Qt::Key(key->key());
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (isArrowKey(code) && gridPlay_.arrowAgainstEdge(code, key->isAutoRepeat()))
        return true;
    gridPlay_.keyDown(code, modifiers);
    if (isNavigationKey(code))
        return false;
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        if (code == Qt::Key_Backspace)
            gridPlay_.keyPress(8);
        else if (key->text().size() == 1 && key->text()[0].isPrint())
            gridPlay_.keyPress(key->text()[0].unicode());
    }
    return true;
}

} // namespace quillory
