#include "shell/ui/MainWindow.h"

#include "shell/ui/WindowActivation.h"

#include "shell/ScreenScaling.h"
#include "shell/a11y/MenuReader.h"
#include "shell/speech/SpeechSettingsDialog.h"
#include "shell/ui/DialogFonts.h"
#include "shell/ui/WidgetBinding.h"
#include "shell/views/GridView.h"
#include "shell/views/PuzzleListView.h"

#include "play/EntryStarts.h"

#include <QScreen>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>

namespace quillory {
namespace {

// How long the start-up question waits for the window manager to activate the window.
constexpr int kActivationWaitMs = 2000;

template <typename W>
W* place(QWidget* parent, const QString& accessibleName, ControlState& model) {
    auto* widget = new W(parent);
    widget->setObjectName(model.objectName());
    widget->setAccessibleName(accessibleName);
    bindGeometry(model, widget);
    return widget;
}

// An editable combo box that neither adds what is typed as a row nor completes it from
// another row: the text typed is the text the editor gets.
QComboBox* placeEditableCombo(QWidget* parent, const QString& accessibleName, ListControl& model) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setObjectName(model.objectName());
    combo->setAccessibleName(accessibleName);
    bindGeometry(model, combo);
    return combo;
}

// A list under the grid, named by a screen reader after its heading row.
QListView* placeList(QWidget* parent, const QString& emptyName, ListControl& model) {
    auto* list = new PuzzleListView(emptyName, parent);
    list->setObjectName(model.objectName());
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bindGeometry(model, list);
    return list;
}

} // namespace

MainWindow::MainWindow(PuzzleDocument& doc, ShownPuzzle& shown, SettingsStore& settings,
                       ModalDialogs& dialogs, AudioFactory audio)
    : doc_(doc), shown_(shown), settings_(settings),
      app_(doc, shown, settings, dialogs, std::move(audio), *this), form_(app_.form()),
      dialogs_(dialogs) {
    connect(&app_, &PuzzleApp::gridTrimmed, this, &MainWindow::layoutPass);
    connect(&app_, &PuzzleApp::enlargementChanged, this, &MainWindow::applyEnlargement);
    setObjectName(QStringLiteral("frmQuillory"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("accessories-dictionary")));
    // Menus and dialogs take the window's font; each control has its own, which scales.
    QFont font = QApplication::font();
    font.setPointSizeF(13.5);
    setFont(font);
    buildControls();
    new DialogFonts([this] { return menuBar()->font().pointSizeF(); },
                    [this] { return app_.enlargement(); }, this);
    buildMenuBar();
    connectColourSchemes();
    connectCommands();
    connectEditor();
    connectPlay();
    // A screen reader names the window by its accessible name: it follows the title, which
    // tells the category and the view.
    auto applyTitle = [this](const QString& title) {
        setWindowTitle(title);
        setAccessibleName(title);
    };
    connect(&form_, &MainFormModel::windowTitleChanged, this, applyTitle);
    applyTitle(form_.windowTitle());
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::widgetShowing(const QObject& control) const {
    return widgetsShowing_.value(&control);
}

// The controls sit where the form model places them; the scroll area keeps every one of
// them within reach when the student enlarges everything beyond the window.
void MainWindow::buildControls() {
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("formArea"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(false);
    // The area only holds the controls: a stop of its own on the Tab key would be a
    // nameless place for a screen reader, and would take the first focus from the grid.
    scroller_->setFocusPolicy(Qt::NoFocus);
    formViewport_ = scroller_->viewport();
    formViewport_->installEventFilter(this);
    setCentralWidget(scroller_);
    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("centralArea"));
    scroller_->setWidget(central);

    auto* grid = new GridView(form_.grid, central);
    grid->setObjectName(QStringLiteral("MSFlexGridQLW"));
    grid->setAccessibleName(QStringLiteral("Puzzle grid"));
    grid->setEntriesAt([this](int row, int col) {
        const PlaySession* session = doc_.crosswordPlay.session();
        return session ? entriesStartingText(session->crossword(), {row, col}) : QString();
    });
    bindGeometry(form_.gridControl, grid);
    bindVisibility(form_.gridControl, grid);
    gridView_ = grid;
    focusGridWhenShown();
    // A label is read by its text (the category); what it is goes in its description.
    auto* title = place<QLabel>(central, QString(), form_.lblTitle);
    title_ = title;
    title->setAccessibleDescription(QStringLiteral("Puzzle title"));
    title->setTextFormat(Qt::PlainText);
    title->setAttribute(Qt::WA_TranslucentBackground);
    bindLabel(form_.lblTitle, title);
    buildClueLine(central);

    auto* panel = place<QWidget>(central, QStringLiteral("Word list editor"), form_.PicControls);
    bindVisibility(form_.PicControls, panel);
    panel_ = panel;

    EditorWidgets& editor = editorWidgets_;
    editor.words = placeEditableCombo(panel, QStringLiteral("List of words"), form_.cboWordList);
    bindComboBox(form_.cboWordList, editor.words);
    lists_[0] = placeList(panel, QStringLiteral("Across clues"), form_.acrossList);
    bindListView(form_.acrossList, lists_[0]);
    editor.clues = placeEditableCombo(panel, QStringLiteral("List of clues"), form_.cboClueList);
    bindComboBox(form_.cboClueList, editor.clues);
    lists_[1] = placeList(panel, QStringLiteral("Down clues"), form_.downList);
    bindListView(form_.downList, lists_[1]);

    auto* enterWord = place<QLabel>(panel, QStringLiteral("Enter a Word:"), form_.lblEnterWord);
    bindLabel(form_.lblEnterWord, enterWord);
    auto* enterClue = place<QLabel>(panel, QStringLiteral("Enter the Clue:"), form_.lblEnterClues);
    bindLabel(form_.lblEnterClues, enterClue);

    editor.wordBox = place<QLineEdit>(panel, QStringLiteral("Enter a Word:"), form_.txtWords);
    enterWord->setBuddy(editor.wordBox);
    bindLineEdit(form_.txtWords, editor.wordBox);
    editor.clueBox = place<QLineEdit>(panel, QStringLiteral("Enter the Clue:"), form_.txtClues);
    enterClue->setBuddy(editor.clueBox);
    bindLineEdit(form_.txtClues, editor.clueBox);

    editor.add = place<QPushButton>(panel, QStringLiteral("Add"), form_.cmdAdd);
    bindButton(form_.cmdAdd, editor.add);
    editor.remove = place<QPushButton>(panel, QStringLiteral("Delete"), form_.cmdDelete);
    bindButton(form_.cmdDelete, editor.remove);

    widgetsShowing_ = {{&form_.grid, grid},
                       {&form_.gridControl, grid},
                       {&form_.cboWordList, editor.words},
                       {&form_.cboClueList, editor.clues},
                       {&form_.acrossList, lists_[0]},
                       {&form_.downList, lists_[1]},
                       {&form_.txtWords, editor.wordBox},
                       {&form_.txtClues, editor.clueBox},
                       {&form_.cmdAdd, editor.add},
                       {&form_.cmdDelete, editor.remove}};

    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    statusBar()->setAccessibleName(QStringLiteral("Status bar"));
    bindStatusBar(form_.sbStatusBar, statusBar());

    for (ControlState* control : form_.placedControls())
        connect(control, &ControlState::geometryChanged, this, &MainWindow::schedulePlacement);
    for (ControlState* control : {&form_.gridControl, &form_.lblTitle})
        connect(control, &ControlState::changed, this, &MainWindow::schedulePlacement);
    connect(&form_.grid, &GridModel::reset, this, &MainWindow::schedulePlacement);
    connect(&form_.grid, &GridModel::layoutChanged, this, &MainWindow::schedulePlacement);
    for (ListControl* list : {&form_.acrossList, &form_.downList}) {
        QStandardItemModel* rows = &list->items();
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(rows, signal, this, &MainWindow::schedulePlacement);
        connect(rows, &QAbstractItemModel::modelReset, this, &MainWindow::schedulePlacement);
        connect(rows, &QAbstractItemModel::dataChanged, this, &MainWindow::schedulePlacement);
    }
    placeControls();
}

// A puzzle view that appears is played in the grid: it gets the keyboard, rather than
// whichever control the focus fell to while the view was built. The grid laid out again
// beside the editor after each change is no view to play: the keyboard stays where the
// teacher is typing the list.
void MainWindow::focusGridWhenShown() {
    connect(&form_.gridControl, &ControlState::changed, this, [this, shown = false]() mutable {
        const bool showing = form_.gridControl.isVisible();
        if (showing && !shown) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (shown_.anyShown() && gridView_->isVisible())
                        gridView_->setFocus(Qt::OtherFocusReason);
                },
                Qt::QueuedConnection);
        }
        shown = showing;
    });
}

void MainWindow::buildMenuBar() {
    QMenu* fileMenu = nullptr;
    for (const MenuModel& model : form_.menu.menus()) {
        QMenu* menu = menuBar()->addMenu(model.caption);
        menu->setObjectName(model.name);
        menu->setAccessibleName(QString(model.caption).remove(u'&'));
        menu->addActions(model.items);
        // Shortcuts work even while the menu bar is hidden or a menu is closed.
        addActions(model.items);
        pauseHookWhileOpen(menu);
        MenuReader::watch(menu, app_.announcer());
        if (model.items.contains(form_.menu.mnuFileOpen))
            fileMenu = menu;
    }
    buildSampleMenu(fileMenu);
}

// The grid's keys must not act while a menu is open.
void MainWindow::pauseHookWhileOpen(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, &app_, &PuzzleApp::menuOpened);
    connect(menu, &QMenu::aboutToHide, &app_, &PuzzleApp::menuClosed);
}

void MainWindow::start(const QStringList& arguments) {
    app_.startBeforeWindow(arguments);
    installSpeechSettingsDialog(app_.announcer(), settings_, this);
    app_.initializeWindow();
    showMaximized();
    started_ = true;
    // Asked once the window is active, so that the screen reader reads the question and
    // the keyboard comes back to the window when it closes.
    runOnceActive(this, kActivationWaitMs, [this] { app_.askWhoReadsGrid(this); });
}

void MainWindow::bringToFront(const QString& file) {
    // A copy started while this one is still starting finds it once it has loaded.
    if (!started_)
        return;
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    if (!file.isEmpty())
        app_.openHandedOverFile(file);
}

// Closing is never cancelled.
void MainWindow::closeEvent(QCloseEvent* event) {
    app_.closeRequested();
    event->accept();
}

// The screen is measured in the desktop's own pixels, so a desktop that already scales
// its screen is not scaled again.
void MainWindow::scaleForm() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    scaleAtStartup(form_, scale_,
                   ScreenMetrics{screen.width(), screen.height(), kTwipsPerPixel, kTwipsPerPixel});
    shown_.screenWidthPx = scale_.screenWidthPx;
    // The menu bar has grown with the fonts, so its height is known now too.
    scaleMenus();
    // The status bar's font has grown with the rest, so its height is known now. The
    // window manager's frame is only known once shown: a scroll bar's width is kept spare
    // for it, so that no scroll bar is needed at the start.
    const int usable = QGuiApplication::primaryScreen()->availableGeometry().height() -
                       style()->pixelMetric(QStyle::PM_TitleBarHeight) -
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                       menuBar()->sizeHint().height() - statusBar()->sizeHint().height();
    fitControlsToHeight(form_, scale_, usable * kTwipsPerPixel);
    enlargeControls(app_.enlargement(), form_);
    gridView_->setEnlargement(app_.enlargement());
    const QRectF window = form_.formGeometry();
    resize(qRound(window.width() / kTwipsPerPixel), qRound(window.height() / kTwipsPerPixel));
    placeControls();
}

void MainWindow::layoutPass() {
    form_.setScaleWidth(scroller_->viewport()->width() * kTwipsPerPixel);
    quillory::layoutPass(form_, doc_, scale_, QSizeF(width(), height()) * kTwipsPerPixel,
                         scroller_->viewport()->height() * kTwipsPerPixel, app_.enlargement());
    placeControls();
}

// The area under the scroll bars holds every control. The grid has scroll bars of its own,
// so it is narrowed to the window rather than widening the area.
void MainWindow::fitFormArea() {
    QWidget* area = scroller_->widget();
    const QSize view = scroller_->viewport()->size();
    const QRectF grid = form_.gridControl.geometry();
    const int gridLeft = gridView_->x();
    const int designed = qRound(grid.width() / kTwipsPerPixel);
    const int spare = view.width() - gridLeft;
    gridView_->resize(spare > 0 ? std::min(designed, spare) : designed, gridView_->height());
    QRect bounds;
    for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        bounds |= child->geometry();
    area->resize(std::max(view.width(), bounds.right() + 1),
                 std::max(view.height(), bounds.bottom() + 1));
}

// View > Larger or Smaller: the grid's squares follow the controls' new size.
void MainWindow::applyEnlargement(double factor) {
    gridView_->setEnlargement(factor);
    placeControls();
}

bool MainWindow::closeAllForms(bool activeFormFirst) {
    if (activeFormFirst) {
        if (QWidget* active = QApplication::activeWindow())
            active->close();
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            widget->close();
    }
    close();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            return false;
    }
    return true;
}

} // namespace quillory
