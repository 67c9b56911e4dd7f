#include "shell/ui/MainWindow.h"

#include "audio/Announcer.h"
#include "shell/PuzzleLayout.h"
#include "shell/ui/WidgetBinding.h"
#include "shell/views/GridView.h"
#include "shell/views/ListRowDelegate.h"

#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <cmath>

namespace quillory {
namespace {

// A list's rows as the layout sees them at 100 %: the list's font without the student's
// enlargement, which the layout applies itself.
ListNeeds needsOf(QListView* list, double enlargement) {
    QFont font = list->font();
    font.setPointSizeF(font.pointSizeF() / enlargement);
    QStringList texts;
    const QAbstractItemModel* rows = list->model();
    for (int r = 0; r < rows->rowCount(); ++r)
        texts.append(rows->index(r, 0).data().toString());
    const int frame = 2 * list->frameWidth();
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    ListNeeds needs;
    needs.rows = static_cast<int>(texts.size());
    for (const QString& text : texts)
        needs.widest = std::max(needs.widest, ListRowDelegate::rowWidth(font, text) + frame + bar);
    needs.height = [font, texts, frame, bar](int width, int shown) {
        // A list with more rows than shown scrolls, and its scroll bar takes width.
        const int inner = width - frame - (texts.size() > shown ? bar : 0);
        int height = frame;
        for (int r = 0; r < shown && r < texts.size(); ++r)
            height += ListRowDelegate::rowHeight(font, inner, texts[r]);
        return height;
    };
    return needs;
}

} // namespace

// Many changes come at once while a view is built; the controls are placed once they
// are all in.
void MainWindow::schedulePlacement() {
    if (placementPending_)
        return;
    placementPending_ = true;
    QTimer::singleShot(0, this, [this] {
        placementPending_ = false;
        placeControls();
    });
}

void MainWindow::placeControls() {
    if (puzzleFillsWindow(shown_, form_))
        placePuzzle();
    else
        placeAsModelled();
    scaleMenus();
}

// The editor and an empty window keep the places the screen scaling gave them.
void MainWindow::placeAsModelled() {
    clueLine_->hide();
    gridView_->setSquareSize(0);
    applyGeometry(form_.lblTitle, title_);
    applyGeometry(form_.gridControl, gridView_);
    applyGeometry(form_.PicControls, panel_);
    applyGeometry(form_.acrossList, lists_[0]);
    applyGeometry(form_.downList, lists_[1]);
    // A list the puzzle view left out for want of room is back where the model has it.
    lists_[0]->setVisible(form_.acrossList.isVisible());
    lists_[1]->setVisible(form_.downList.isVisible());
    oneList_ = false;
    fitFormArea();
    fitGridToItsPlace();
}

// The grid the editor shows keeps its height, with squares as large as fit there.
void MainWindow::fitGridToItsPlace() {
    const int rows = form_.grid.rows();
    const int cols = visibleColumns(form_.grid);
    if (!form_.gridControl.isVisible() || rows <= 0 || cols <= 0)
        return;
    const int across = scroller_->viewport()->width();
    const PlacedGrid placed = fitGridInPlace(
        gridView_->geometry(), rows, cols, 2 * gridView_->frameWidth(), app_.enlargement(), across);
    gridView_->setSquareSize(placed.square);
    gridView_->setGeometry(placed.grid);
    // Under a centred heading.
    title_->move(std::max(0, (across - title_->width()) / 2), title_->y());
    gridView_->scrollTo(gridView_->currentIndex());
}

// The grid and the lists share the whole window: the squares as large as the room
// allows, each list at least a few whole rows.
void MainWindow::placePuzzle() {
    const double enlargement = app_.enlargement();
    const QSize area = scroller_->viewport()->size();
    // The clue line takes a band under the heading; the grid and the lists share the rest.
    const int clueHeight = placeClueLine(area.width());
    const int clueBand = clueHeight > 0 ? clueHeight + kLayoutGap : 0;
    PuzzleLayoutInput input;
    input.area = QSize(area.width(), std::max(0, area.height() - clueBand));
    input.titleHeight = static_cast<int>(std::ceil(title_->sizeHint().height() / enlargement));
    input.gridRows = form_.grid.rows();
    input.gridCols = visibleColumns(form_.grid);
    input.gridFrame = 2 * gridView_->frameWidth();
    input.enlargement = enlargement;
    input.listShown = listShown_;
    input.gridScrollBar =
        gridView_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, gridView_);
    for (int i = 0; i < 2; ++i)
        input.lists[i] = needsOf(lists_[i], enlargement);
    const PuzzleLayout layout = layOutPuzzle(input);

    scroller_->widget()->resize(area);
    const QSize titleSize = title_->sizeHint();
    title_->setGeometry((area.width() - titleSize.width()) / 2,
                        layout.title.top() + (layout.title.height() - titleSize.height()) / 2,
                        titleSize.width(), titleSize.height());
    clueLine_->move(clueLine_->x(), layout.title.bottom() + 1);
    gridView_->setSquareSize(layout.square);
    gridView_->setGeometry(layout.grid.translated(0, clueBand));
    const QRect lists = layout.lists[0].united(layout.lists[1]).translated(0, clueBand);
    panel_->setGeometry(lists);
    oneList_ = layout.oneList;
    const std::array<const ListControl*, 2> models = {&form_.acrossList, &form_.downList};
    for (int i = 0; i < 2; ++i) {
        // A list left out takes the place of the one in view, hidden.
        const QRect place = layout.lists[i].isEmpty() ? layout.lists[1 - i] : layout.lists[i];
        lists_[i]->setGeometry(place.translated(0, clueBand).translated(-lists.topLeft()));
        lists_[i]->setVisible(models[i]->isVisible() && !layout.lists[i].isEmpty());
    }
    if (!layout.gridWhole)
        gridView_->scrollTo(gridView_->currentIndex());
}

// F7 brings the other clue list into view when the window has room for one only; with
// both in view it says so, so that the key is never silent.
void MainWindow::connectListSwitch() {
    connect(form_.menu.mnuViewNextList, &QAction::triggered, this, &MainWindow::switchList);
}

void MainWindow::switchList() {
    QString said = QStringLiteral("Both clue lists are in view.");
    if (oneList_ && puzzleFillsWindow(shown_, form_)) {
        const bool hadFocus = lists_[listShown_]->hasFocus();
        listShown_ = 1 - listShown_;
        placeControls();
        if (hadFocus)
            lists_[listShown_]->setFocus();
        said = lists_[listShown_]->accessibleName() + QStringLiteral(" in view.");
    }
    if (app_.announcer().speakAsked(said))
        return;
    if (form_.sbStatusBar.isVisible())
        form_.sbStatusBar.setSimpleText(said);
    else
        dialogs_.messageBox(said, MessageButtons::Ok, MessageIcon::Information);
}

// The menu bar and its menus grow with every other text of the window.
void MainWindow::scaleMenus() {
    const qreal size = form_.sbStatusBar.fontSize();
    if (size <= 0 || menuBar()->font().pointSizeF() == size)
        return;
    QFont font = menuBar()->font();
    font.setPointSizeF(size);
    menuBar()->setFont(font);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->setFont(font);
}

} // namespace quillory
