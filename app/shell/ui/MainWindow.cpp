#include "shell/ui/MainWindow.h"

#include "audio/FeedbackCatalogue.h"
#include "shell/HelpCommands.h"
#include "shell/speech/SpeechSettingsDialog.h"
#include "shell/ui/WidgetBinding.h"
#include "shell/views/GridView.h"
#include "shell/views/PuzzleListView.h"

#include <QScreen>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

namespace quillory {
namespace {

// Controls are laid out in twips at 15 twips to the pixel until the window scales them.
constexpr int kTwipsPerPixel = 15;

QRect twips(int left, int top, int width, int height) {
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                 height / kTwipsPerPixel);
}

template <typename W>
W* place(QWidget* parent, const QString& name, const QString& accessibleName, QRect geometry) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
    widget->setGeometry(geometry);
    return widget;
}

// An editable combo box that neither adds what is typed as a row nor completes it from
// another row: the text typed is the text the editor gets.
QComboBox* placeEditableCombo(QWidget* parent, const QString& name, const QString& accessibleName,
                              QRect geometry) {
    auto* combo = place<QComboBox>(parent, name, accessibleName, geometry);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    return combo;
}

// A list under the grid, named by a screen reader after its heading row.
QListView* placeList(QWidget* parent, const QString& name, const QString& emptyName,
                     QRect geometry) {
    auto* list = new PuzzleListView(emptyName, parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

} // namespace

MainWindow::MainWindow(PuzzleDocument& doc, ProgramState& state, SettingsStore& settings,
                       ModalDialogs& dialogs, AudioFactory audio)
    : doc_(doc), state_(state), settings_(settings), dialogs_(dialogs),
      routines_(doc, state, form_, settings, dialogs, *this, std::move(audio)),
      views_(doc, state, form_, dialogs, driver_), driver_(doc, state, form_, dialogs, views_),
      files_(doc, state, form_, dialogs, settings, driver_, views_),
      editor_(doc, state, form_, dialogs, driver_, views_, files_),
      output_(doc, state, form_, dialogs, settings) {
    files_.setEditor(editor_);
    setObjectName(QStringLiteral("frmQuillory"));
    setAccessibleName(QStringLiteral("Quillory"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("accessories-dictionary")));
    QFont font = QApplication::font();
    font.setPointSizeF(13.5);
    setFont(font);
    buildControls();
    buildMenuBar();
    connectCommands();
    connectEditor();
    connect(&form_, &MainFormModel::windowTitleChanged, this, &QWidget::setWindowTitle);
    setWindowTitle(form_.windowTitle());
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    // Room for every control at its design place until the window scales them.
    central->setMinimumSize(twips(0, 0, 9480, 6510).size());
    setCentralWidget(central);

    auto* grid = new GridView(form_.grid, central);
    grid->setObjectName(QStringLiteral("MSFlexGridQLW"));
    grid->setAccessibleName(QStringLiteral("Puzzle grid"));
    grid->setGeometry(twips(240, 360, 8295, 3585));
    bindVisibility(form_.MSFlexGridQLW, grid);
    auto* title = place<QLabel>(central, QStringLiteral("lblTitle"), QStringLiteral("Puzzle title"),
                                twips(120, 0, 3675, 360));
    title->setTextFormat(Qt::PlainText);
    title->setAttribute(Qt::WA_TranslucentBackground);
    bindLabel(form_.lblTitle, title);

    auto* panel = place<QWidget>(central, QStringLiteral("PicControls"),
                                 QStringLiteral("Word list editor"), twips(0, 4200, 9135, 2295));
    bindVisibility(form_.PicControls, panel);

    bindComboBox(form_.cboWordList,
                 placeEditableCombo(panel, QStringLiteral("cboWordList"),
                                    QStringLiteral("List of words"), twips(0, 0, 9135, 480)));
    bindListView(form_.lstWordListDisplay,
                 placeList(panel, QStringLiteral("lstWordListDisplay"),
                           QStringLiteral("Across clues"), twips(0, 120, 9135, 780)));
    bindComboBox(form_.cboClueList,
                 placeEditableCombo(panel, QStringLiteral("cboClueList"),
                                    QStringLiteral("List of clues"), twips(0, 600, 9135, 480)));
    bindListView(form_.lstClueListDisplay,
                 placeList(panel, QStringLiteral("lstClueListDisplay"),
                           QStringLiteral("Down clues"), twips(0, 600, 9135, 780)));

    auto* enterWord = place<QLabel>(panel, QStringLiteral("lblEnterWord"),
                                    QStringLiteral("Enter a Word:"), twips(0, 1080, 1935, 375));
    bindLabel(form_.lblEnterWord, enterWord);
    auto* enterClue =
        place<QLabel>(panel, QStringLiteral("lblEnterClues"), QStringLiteral("Enter the Clue:"),
                      twips(4680, 1080, 1935, 375));
    bindLabel(form_.lblEnterClues, enterClue);

    QFont small = font();
    small.setPointSizeF(8.25);
    auto* wordBox = place<QLineEdit>(panel, QStringLiteral("txtWords"),
                                     QStringLiteral("Enter a Word:"), twips(0, 1440, 4215, 285));
    wordBox->setFont(small);
    enterWord->setBuddy(wordBox);
    bindLineEdit(form_.txtWords, wordBox);
    auto* clueBox =
        place<QLineEdit>(panel, QStringLiteral("txtClues"), QStringLiteral("Enter the Clue:"),
                         twips(4680, 1440, 4455, 285));
    clueBox->setFont(small);
    enterClue->setBuddy(clueBox);
    bindLineEdit(form_.txtClues, clueBox);

    bindButton(form_.cmdAdd,
               place<QPushButton>(panel, QStringLiteral("cmdAdd"), QStringLiteral("Add"),
                                  twips(2640, 1800, 1215, 480)));
    bindButton(form_.cmdDelete,
               place<QPushButton>(panel, QStringLiteral("cmdDelete"), QStringLiteral("Delete"),
                                  twips(4920, 1800, 1215, 495)));

    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    statusBar()->setAccessibleName(QStringLiteral("Status bar"));
    bindStatusBar(form_.sbStatusBar, statusBar());
}

void MainWindow::buildMenuBar() {
    for (const MenuModel& model : form_.menu.menus()) {
        QMenu* menu = menuBar()->addMenu(model.caption);
        menu->setObjectName(model.name);
        menu->setAccessibleName(QString(model.caption).remove(u'&'));
        menu->addActions(model.items);
        // Shortcuts work even while the menu bar is hidden or a menu is closed.
        addActions(model.items);
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (windowHooked_)
                routines_.menuOpened();
        });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            if (windowHooked_)
                routines_.menuClosed();
        });
    }
}

void MainWindow::start(const QStringList& arguments) {
    routines_.startBeforeWindow(arguments);
    installSpeechSettingsDialog(state_, settings_, this);
    routines_.Form_Initialize();
    showMaximized();
    started_ = true;
}

void MainWindow::bringToFront() {
    // A copy started while this one is still starting finds it once it has loaded.
    if (!started_)
        return;
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing is never cancelled, and a close asked for while unloading is the same one.
    if (!unloading_) {
        unloading_ = true;
        routines_.Form_QueryUnload();
        routines_.Form_Unload();
    }
    event->accept();
}

// Screen scaling is not built yet: the controls keep their design positions. The screen
// metrics are taken all the same, since the grid's cell size follows the screen width.
void MainWindow::scaleForm() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    state_.screenWidthPx = static_cast<qint16>(screen.width());
    state_.screenHeightPx = static_cast<qint16>(screen.height());
}

void MainWindow::loadFeedbackSounds() {
    quillory::loadFeedbackSounds(doc_, dialogs_);
    shuffleGoodNewsVoices(doc_);
    shuffleGoodSounds(doc_);
    shuffleBadNewsVoices(doc_);
    shuffleBadSounds(doc_);
}

void MainWindow::openPuzzleFile(const QString& path) {
    files_.openPuzzleFile(path);
}

void MainWindow::showInstalledVersionMessage() {
    dialogs_.messageBox(updatedMessage(), MessageButtons::Ok, MessageIcon::Information);
}

void MainWindow::hookWindow() {
    windowHooked_ = true;
}

void MainWindow::unhookWindow() {
    windowHooked_ = false;
}

// The grid's key filter is not built yet; the flag in the program state marks the span
// in which it would act.
void MainWindow::installKeyboardHook() {}
void MainWindow::removeKeyboardHook() {}

void MainWindow::writeLastGame() {
    files_.writeLastGame();
}

void MainWindow::askToSave() {
    editor_.askToSave();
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
