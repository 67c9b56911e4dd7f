/*
 * Checks which menu items and controls each mode leaves shown and enabled. menuStates applies a
 * mode from two opposite starting states, so an item the mode leaves alone shows up by keeping its
 * start in both runs. controlsUnderTheGrid checks that the editor's controls give way to the
 * puzzle lists and the grid, and back. Both tests get the mode as text from their data rows and
 * pass it to applyMode.
 */
#include "editor/ModeStates.h"

#include <QTest>

using namespace quillory;

namespace {

// The order here is the column order of the expected strings. The names are looked up as object
// names, so an action that is renamed must be renamed here too.
const QStringList kItems = {
    "mnuViewCrossWord", "mnuViewWordSearchWithClues", "mnuViewWordSearch", "mnuToolsEditList",
    "mnuFileSave",      "mnuToolsRegenPuzzle",        "mnuSetpassword",    "mnuFileImport"};

// Any text that matches no other branch runs as the word search mode, so the mode names in the
// data rows must be spelled exactly as here.
void applyMode(const QString& mode, MainFormModel& form, const PuzzleDocument& doc) {
    if (mode == "new list")
        applyNewListState(form);
    else if (mode == "after an add")
        applyAfterAddState(form, doc);
    else if (mode == "edit list")
        applyEditListState(form, doc);
    else if (mode == "crossword")
        applyCrosswordViewState(form);
    else if (mode == "word search with clues")
        applyWordSearchCluesViewState(form);
    else
        applyWordSearchViewState(form, doc);
}

// Each item as V (shown) or H (hidden) followed, for a shown one, by E or D (enabled or
// disabled): a hidden menu item cannot be chosen, whatever it will be once shown.
QString describe(const MainFormModel& form) {
    QStringList states;
    for (const QString& name : kItems) {
        QAction* item = form.menu.findChild<QAction*>(name);
        // Being hidden is tested first, so the enabled flag of a hidden item never reaches the
        // result.
        states << (!item->isVisible() ? QStringLiteral("H") : item->isEnabled() ? "VE" : "VD");
    }
    return states.join(u' ');
}

} // namespace

class ModeStatesTest : public QObject {
    Q_OBJECT
private slots:
    void menuStates_data();
    void menuStates();
    void controlsUnderTheGrid_data();
    void controlsUnderTheGrid();
};

// In the new list row, CW is set both visible and disabled and reads VD from either start. EL is
// only disabled, so it reads VD when it began shown and H when it began hidden.
void ModeStatesTest::menuStates_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("clues");
    QTest::addColumn<QString>("fromShown");  // every item shown and disabled before
    QTest::addColumn<QString>("fromHidden"); // every item hidden (and enabled) before
    //                                 CW WC WS EL Sv Rg Pw Im
    QTest::addRow("new list") << "new list" << true << "VD VD VD VD VD VD VE VE"
                              << "VD VD VD H H H H H";
    // An add shows no item, so all eight stay hidden in the second string. Pw and Im are not
    // touched and keep their disabled start in the first.
    QTest::addRow("after an add, clues") << "after an add" << true << "VE VE VE VD VE VE VD VD"
                                         << "H H H H H H H H";
    QTest::addRow("after an add, no clues") << "after an add" << false << "VD VD VE VD VE VE VD VD"
                                            << "H H H H H H H H";
    QTest::addRow("edit list, clues") << "edit list" << true << "VE VE VE VD VE VD VE VE"
                                      << "VE VE VE H H H H H";
    QTest::addRow("edit list, no clues") << "edit list" << false << "VD VD VE VD VE VD VE VE"
                                         << "VD VD VE H H H H H";
    QTest::addRow("crossword") << "crossword" << true << "H VE VE VE VD VD VD VD"
                               << "H VE VE H H H H H";
    // CW and WS are made visible but not enabled or disabled, so they read VD from the disabled
    // start and VE from the enabled one.
    QTest::addRow("word search with clues")
        << "word search with clues" << true << "VD H VD VE VD VD VD VD"
        << "VE H VE H H H H H";
    QTest::addRow("word search, clues") << "word search" << true << "VE VE H VE VD VD VD VD"
                                        << "VE VE H H H H H H";
    QTest::addRow("word search, no clues") << "word search" << false << "VD VD H VE VD VD VD VD"
                                           << "VD VD H H H H H H";
}

void ModeStatesTest::menuStates() {
    QFETCH(QString, mode);
    QFETCH(bool, clues);
    QFETCH(QString, fromShown);
    QFETCH(QString, fromHidden);
    // One word is enough, since its clue alone decides whether the list counts as having clues.
    PuzzleDocument doc;
    doc.list.words[0] = "CAT";
    doc.list.clues[0] = clues ? "a pet" : kNoClue;
    doc.list.wordCount = 1;
    for (bool shown : {true, false}) {
        // A fresh form for each run keeps the first run from leaking into the second.
        MainFormModel form;
        for (const QString& name : kItems) {
            form.menu.findChild<QAction*>(name)->setVisible(shown);
            // Enabled is the opposite of shown, so the two starts differ in both properties.
            form.menu.findChild<QAction*>(name)->setEnabled(!shown);
        }
        applyMode(mode, form, doc);
        // A mismatch leaves the test function at once, so a failure from the shown start means the
        // hidden start was not tried for that row.
        QCOMPARE(describe(form), shown ? fromShown : fromHidden);
    }
}

// An add has no row here, because of these controls it sets only the grid.
void ModeStatesTest::controlsUnderTheGrid_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("grid");
    QTest::addRow("new list") << "new list" << true << false;
    QTest::addRow("edit list") << "edit list" << true << false;
    QTest::addRow("crossword") << "crossword" << false << true;
    QTest::addRow("word search with clues") << "word search with clues" << false << true;
    QTest::addRow("word search") << "word search" << false << true;
}

void ModeStatesTest::controlsUnderTheGrid() {
    QFETCH(QString, mode);
    QFETCH(bool, editor);
    QFETCH(bool, grid);
    // The document stays empty: the modes read it only for menu items, which this test does not
    // look at.
    PuzzleDocument doc;
    MainFormModel form;
    form.acrossList.show();
    // The grid starts opposite to what is expected, so a mode that did not set it would fail.
    form.gridControl.setVisible(!grid);
    applyMode(mode, form, doc);
    for (const ControlState* control : std::initializer_list<const ControlState*>{
             &form.txtWords, &form.txtClues, &form.cmdAdd, &form.cmdDelete, &form.lblEnterWord,
             &form.lblEnterClues, &form.cboWordList, &form.cboClueList})
        QCOMPARE(control->isVisible(), editor);
    QCOMPARE(form.acrossList.isVisible(), !editor);
    QCOMPARE(form.downList.isVisible(), !editor);
    QCOMPARE(form.gridControl.isVisible(), grid);
}

QTEST_MAIN(ModeStatesTest)
#include "tst_modestates.moc"
