#include "shell/ui/MainWindow.h"

#include "audio/Announcer.h"
#include "shell/EditorReflow.h"
#include "shell/PuzzleLayout.h"
#include "shell/ui/WidgetBinding.h"
#include "shell/views/GridView.h"
#include "shell/views/ListRowDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>

#include <cmath>

namespace quillory {
namespace {

// A list's rows as the layout sees them at 100 %. Text enlarged does not wrap exactly as
// text at 100 % in a list of 100 % of the width, so heights are measured in the list's own
// font at the enlarged width and given back at 100 %, rounded up.
ListNeeds needsOf(QListView* list, double enlargement) {
    const QFont font = list->font();
    QStringList texts;
    const QAbstractItemModel* rows = list->model();
    for (int r = 0; r < rows->rowCount(); ++r)
        texts.append(rows->index(r, 0).data().toString());
    const int frame = 2 * list->frameWidth();
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    ListNeeds needs;
    needs.rows = static_cast<int>(texts.size());
    // Some twenty-four letters a line.
    const int line = QFontMetrics(font).averageCharWidth() * 24;
    needs.readable = static_cast<int>(std::ceil((line + frame + bar) / enlargement));
    for (const QString& text : texts) {
        const int widest = ListRowDelegate::rowWidth(font, text) + frame + bar;
        needs.widest = std::max(needs.widest, static_cast<int>(std::ceil(widest / enlargement)));
    }
    needs.height = [font, texts, frame, bar, enlargement](int width, int shown) {
        // A list with more rows than shown scrolls, and its scroll bar takes width.
        const int enlarged = static_cast<int>(width * enlargement);
        const int inner = enlarged - frame - (texts.size() > shown ? bar : 0);
        int height = frame;
        for (int r = 0; r < shown && r < texts.size(); ++r)
            height += ListRowDelegate::rowHeight(font, inner, texts[r]);
        return static_cast<int>(std::ceil(height / enlargement));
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
    // Enlarged, the heading's place moves right with its size: it is centred again
    // rather than left past the window's edge.
    const int across = scroller_->viewport()->width();
    if (title_->geometry().right() >= across)
        title_->move(std::max(0, (across - title_->width()) / 2), title_->y());
    reflowEditorPanel();
    fitFormArea();
    fitGridToItsPlace();
    // Enlarged, the editor's boxes move down past the window's bottom edge: the one the
    // teacher types in is kept in view.
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused != gridView_ && scroller_->widget()->isAncestorOf(focused))
        scroller_->ensureWidgetVisible(focused, 0, 0);
}

// Enlarged, the editor's panel grows past the window's width: it is narrowed to the
// window, its controls squeezed across or put one under the other, so that no box has to
// be scrolled sideways to be read.
void MainWindow::reflowEditorPanel() {
    const EditorWidgets& e = editorWidgets_;
    const std::array<QWidget*, kEditorControls> widgets = {
        e.words, e.clues, wordLabel_, e.wordBox, clueLabel_, e.clueBox, e.add, e.remove};
    const std::array<ControlState*, kEditorControls> models = {
        &form_.cboWordList,   &form_.cboClueList, &form_.lblEnterWord, &form_.txtWords,
        &form_.lblEnterClues, &form_.txtClues,    &form_.cmdAdd,       &form_.cmdDelete};
    EditorPanel panel;
    panel.size = panel_->size();
    for (int i = 0; i < kEditorControls; ++i) {
        // From the places the model gives, not from those an earlier narrowing left.
        applyGeometry(*models[i], widgets[i]);
        panel.places.places[i] = widgets[i]->geometry();
        const bool caption =
            qobject_cast<QLabel*>(widgets[i]) || qobject_cast<QPushButton*>(widgets[i]);
        panel.needed[i] = caption ? widgets[i]->sizeHint().width() : 0;
    }
    const int width = scroller_->viewport()->width();
    const ReflowedEditor reflowed = reflowEditor(panel, width - std::max(0, panel_->x()));
    if (reflowed.size == panel.size)
        return;
    panel_->setGeometry(std::max(0, panel_->x()), panel_->y(), reflowed.size.width(),
                        reflowed.size.height());
    for (int i = 0; i < kEditorControls; ++i)
        widgets[i]->setGeometry(reflowed.places.places[i]);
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
    const bool clueShown = prepareClueLine();
    PuzzleLayoutInput input;
    input.area = area;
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
    if (clueShown)
        input.clueHeight = [this, enlargement](int width) {
            const int shown = clueLineHeight(static_cast<int>(width * enlargement));
            return static_cast<int>(std::ceil(shown / enlargement));
        };
    const PuzzleLayout layout = layOutPuzzle(input);

    scroller_->widget()->resize(area);
    const QSize titleSize = title_->sizeHint();
    title_->setGeometry(layout.title.left() +
                            std::max(0, (layout.title.width() - titleSize.width()) / 2),
                        layout.title.top() + (layout.title.height() - titleSize.height()) / 2,
                        std::min(titleSize.width(), layout.title.width()), titleSize.height());
    if (clueShown)
        placeClueLine(layout.clue);
    gridView_->setSquareSize(layout.square);
    gridView_->setGeometry(layout.grid);
    const QRect lists = layout.lists[0].united(layout.lists[1]);
    panel_->setGeometry(lists);
    oneList_ = layout.oneList;
    const std::array<const ListControl*, 2> models = {&form_.acrossList, &form_.downList};
    for (int i = 0; i < 2; ++i) {
        // A list left out takes the place of the one in view, hidden.
        const QRect place = layout.lists[i].isEmpty() ? layout.lists[1 - i] : layout.lists[i];
        lists_[i]->setGeometry(place.translated(-lists.topLeft()));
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

// The window scrolls up and down when enlarged: the control that takes the focus, the
// word box of the editor for one, comes into view.
void MainWindow::keepFocusInView() {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != gridView_ && scroller_->widget()->isAncestorOf(now))
            scroller_->ensureWidgetVisible(now, 0, 0);
    });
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

// The menu bar and its menus grow with every other text of the window; the bar's own
// captions stop growing where the next step would push a menu off the bar's right end,
// where it could be reached only through an overflow button, so every menu stays in
// view and the menus, once open, are as large as the rest.
void MainWindow::scaleMenus() {
    const qreal size = form_.sbStatusBar.fontSize();
    if (size <= 0)
        return;
    QFont font = menuBar()->font();
    font.setPointSizeF(size);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        if (menu->font().pointSizeF() != size)
            menu->setFont(font);
    }
    const int room = width() > 0 ? width() : menuBar()->width();
    qreal barSize = size;
    font.setPointSizeF(barSize);
    while (menuBarWidth(font) > room && barSize > 6) {
        barSize *= 0.95;
        font.setPointSizeF(barSize);
    }
    if (menuBar()->font().pointSizeF() != barSize)
        menuBar()->setFont(font);
}

// What the bar needs across to show every menu's caption in `font`, measured as the
// style sizes its items, with a little to spare for the style's own rounding.
int MainWindow::menuBarWidth(const QFont& font) const {
    const QMenuBar* bar = menuBar();
    const QStyle* style = bar->style();
    const QFontMetrics metrics(font);
    const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar);
    int needed = 2 * (style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar) +
                      style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar));
    for (QAction* action : bar->actions()) {
        QStyleOptionMenuItem option;
        option.initFrom(bar);
        option.fontMetrics = metrics;
        option.text = action->text();
        option.menuItemType = QStyleOptionMenuItem::Normal;
        const QSize text = metrics.size(Qt::TextShowMnemonic, action->text());
        needed +=
            style->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, bar).width() + spacing;
    }
    return needed + metrics.height();
}

} // namespace quillory
