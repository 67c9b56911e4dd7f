#include "audio/testing/FakeScreenReader.h"
#include "audio/testing/FakeSpeech.h"
#include "editor/WordListEditor.h"
#include "testing/RecordingBuildServices.h"
#include "testing/ScriptedDialogs.h"

#include <QTest>

using namespace quillory;

namespace {

class RecordingEditorServices : public EditorServices {
public:
    explicit RecordingEditorServices(PuzzleDocument& doc) : doc_(doc) {}
    void saveFile() override { save("saveFile"); }
    void saveFileAs() override { save("saveFileAs"); }
    QString masterListPassword() override { return QStringLiteral("master"); }
    bool passListLock() override { return true; }
    void echoLetterCount(int letters) override { calls << QStringLiteral("echo %1").arg(letters); }
    QStringList calls;
    // A save that fails (a full disk) leaves the list modified, as the real one does.
    bool savesFail = false;

private:
    void save(const char* call) {
        calls << call;
        if (!savesFail)
            doc_.setModified(false);
    }
    PuzzleDocument& doc_;
};

struct Fixture {
    Fixture()
        : driver(doc, shown, form, dialogs),
          editor(doc, shown, form, dialogs, driver, build, services, audio) {
        build.listenTo(driver);
        editor.newList();
        dialogs.focusRequests.clear();
    }

    void add(const QString& word, const QString& clue = {}) {
        form.txtWords.setText(word);
        form.txtClues.setText(clue);
        editor.onAddClicked();
    }
    void clickWordRow(int row) {
        form.cboWordList.setCurrentIndex(row);
        editor.onWordComboActivated();
    }
    void clickClueRow(int row) {
        form.cboClueList.setCurrentIndex(row);
        editor.onClueComboActivated();
    }
    void typeOverWord(const QString& text) {
        form.cboWordList.setText(text);
        editor.onWordComboEdited();
    }
    void typeOverClue(const QString& text) {
        form.cboClueList.setText(text);
        editor.onClueComboEdited();
    }
    QStringList list() const {
        QStringList words;
        for (int i = 0; i < doc.list.wordCount; ++i)
            words << doc.list.words[i];
        return words;
    }
    QStringList comboRows() const {
        QStringList rows;
        for (int i = 0; i < form.cboWordList.count(); ++i)
            rows << form.cboWordList.itemText(i);
        return rows;
    }
    bool enabled(const char* item) const {
        return form.menu.findChild<QAction*>(QLatin1String(item))->isEnabled();
    }

    PuzzleDocument doc;
    ShownPuzzle shown;
    MainFormModel form;
    testing::ScriptedDialogs dialogs;
    Announcer audio{dialogs};
    testing::RecordingBuildServices build;
    RecordingEditorServices services{doc};
    GenerationDriver driver;
    WordListEditor editor;
};

} // namespace

class WordListEditorTest : public QObject {
    Q_OBJECT
private slots:
    void addNormalisesTheWord_data();
    void addNormalisesTheWord();
    void firstWordDecidesWhetherCluesAreNeeded();
    void duplicateChangesNothing();
    void hundredAndSecondWordIsRefused();
    void addRebuildsTheGrid();
    void anAddedWordCuesTheSpeechWhileSelfVoicing_data();
    void anAddedWordCuesTheSpeechWhileSelfVoicing();
    void deleteSelectsThePreviousRow();
    void deletingTheOnlyWordClearsTheGrid();
    void deleteWithoutASelectedRowReportsAndKeepsTheList();
    void typingOverARowStoresItOnTheNextClick();
    void editsLandInTheRowOnScreen();
    void editsInPlaceFollowTheRulesOfAdd_data();
    void editsInPlaceFollowTheRulesOfAdd();
    void wordAndClueTypedOverBothReachTheirLists();
    void pendingClueEditStaysWithItsWordThroughDelete();
    void leavingABoxStoresItsEdit();
    void cluesHoldOnlyWhatAPuzzleFileCanStore();
    void emptyListShowsNoGrid();
    void editingAClueInPlaceEnablesClueViews();
    void savePromptsAskForANameForANewList();
    void failedSaveIsOfferedUnderAnotherName();
    void newListEmptiesEverySlot();
    void readCategoryAnswersWhoeverListens_data();
    void readCategoryAnswersWhoeverListens();
    void editModeRefillsTheEditor();
};

void WordListEditorTest::addNormalisesTheWord_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused
    QTest::addColumn<QString>("message");
    QTest::addRow("blanks and case") << " ca t\tdog "
                                     << "CATDOG"
                                     << "";
    QTest::addRow("23 characters") << QString(23, 'x') << QString(23, 'X') << "";
    QTest::addRow("24 characters") << QString(24, 'x') << ""
                                   << "This word exceeds the number of letters per word! ";
    QTest::addRow("24 with blanks") << "ab" + QString(22, ' ') << ""
                                    << "This word exceeds the number of letters per word! ";
    QTest::addRow("only blanks") << " \t "
                                 << ""
                                 << "";
    QTest::addRow("long once upper-cased") << QString::fromUtf8("straße") + QString(17, 'x') << ""
                                           << "This word exceeds the number of letters per word! ";
    QTest::addRow("apostrophe") << "don't"
                                << ""
                                << "A word may hold only the letters A to Z: \"'\" cannot be typed "
                                   "into the puzzle.";
    QTest::addRow("digit") << "r2d2"
                           << ""
                           << "A word may hold only the letters A to Z: \"2\" cannot be typed "
                              "into the puzzle.";
    QTest::addRow("accent") << QString::fromUtf8("école") << ""
                            << QString::fromUtf8("A word may hold only the letters A to Z: \"é\" "
                                                 "cannot be typed into the puzzle.");
    QTest::addRow("one letter") << "a"
                                << "" << kOneLetterWord;
    QTest::addRow("one letter among blanks") << " I "
                                             << "" << kOneLetterWord;
    QTest::addRow("two letters") << "ox"
                                 << "OX"
                                 << "";
    QTest::addRow("cyrillic") << QString::fromUtf8("кот") << ""
                              << QString::fromUtf8("A word may hold only the letters A to Z: "
                                                   "\"к\" cannot be typed into the puzzle.");
}

void WordListEditorTest::addNormalisesTheWord() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    Fixture f;
    f.add(typed);
    QCOMPARE(f.list(), stored.isEmpty() ? QStringList{} : QStringList{stored});
    QCOMPARE(f.dialogs.messageTexts(), message.isEmpty() ? QStringList{} : QStringList{message});
    if (!stored.isEmpty())
        QCOMPARE(f.doc.list.clues[0], kNoClue);
}

void WordListEditorTest::firstWordDecidesWhetherCluesAreNeeded() {
    Fixture withClues;
    withClues.add("cat", "a pet");
    QVERIFY(withClues.enabled("mnuViewCrossWord"));
    withClues.add("dog");
    QCOMPARE(withClues.dialogs.messageTexts(), QStringList{"Please enter a clue!"});
    QCOMPARE(withClues.dialogs.lastFocus(), QStringLiteral("txtClues"));
    QCOMPARE(withClues.list(), QStringList{"CAT"});

    Fixture without;
    without.add("cat");
    QVERIFY(!without.enabled("mnuViewCrossWord"));
    QVERIFY(without.enabled("mnuViewWordSearch"));
    without.add("dog", "barks");
    QCOMPARE(without.dialogs.messageTexts(),
             QStringList{"Clues cannot be added at this point!\r\nIf you want to add clues you "
                         "need to start from the beginning!"});
    QCOMPARE(without.form.txtClues.text(), QString());
    QCOMPARE(without.dialogs.lastFocus(), QStringLiteral("txtWords"));
    QCOMPARE(without.list(), QStringList{"CAT"});
}

void WordListEditorTest::duplicateChangesNothing() {
    Fixture f;
    f.add("cat");
    f.doc.setModified(false);
    f.form.menu.mnuFileSave->setEnabled(false);
    f.add("CAT");
    QCOMPARE(f.dialogs.messageTexts(), QStringList{"This Word already exists!"});
    QCOMPARE(f.list(), QStringList{"CAT"});
    QVERIFY(!f.doc.isModified());
    QVERIFY(!f.enabled("mnuFileSave"));
    QVERIFY(f.enabled("mnuToolsRegenPuzzle"));
    QCOMPARE(f.form.txtWords.text(), QString());
}

void WordListEditorTest::hundredAndSecondWordIsRefused() {
    Fixture f;
    for (int i = 0; i < kListCapacity; ++i) {
        f.doc.list.words[i] = QStringLiteral("W%1").arg(i);
        f.doc.list.clues[i] = kNoClue;
    }
    f.doc.list.wordCount = kListCapacity;
    f.doc.setModified(false);
    f.add("extra");
    QCOMPARE(f.doc.list.wordCount, kListCapacity);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(f.dialogs.messages[0].text.contains("101"));
    QCOMPARE(f.form.txtWords.text(), QStringLiteral("extra"));
    QVERIFY(!f.doc.isModified());
}

void WordListEditorTest::addRebuildsTheGrid() {
    Fixture f;
    f.audio.selfVoicing = false;
    f.add("elephant");
    f.add("tiger");
    QCOMPARE(f.comboRows(), (QStringList{"List of Words", "ELEPHANT", "TIGER"}));
    QVERIFY(f.doc.newListStarted);
    QVERIFY(f.doc.isModified());
    QVERIFY(f.enabled("mnuFileSave"));
    QVERIFY(f.enabled("mnuToolsRegenPuzzle"));
    QCOMPARE(f.doc.puzzle.placedWords, (QStringList{"ELEPHANT", "TIGER"}));
    QCOMPARE(f.form.sbStatusBar.text(), QStringLiteral("0 out of 2 words"));
    QVERIFY(f.form.gridControl.isVisible());
    QVERIFY(!f.doc.building);
    QCOMPARE(f.build.calls.count("announceProgress"), 2);
}

void WordListEditorTest::anAddedWordCuesTheSpeechWhileSelfVoicing_data() {
    QTest::addColumn<bool>("selfVoicing");
    QTest::addColumn<int>("cues");
    QTest::addRow("self-voicing on") << true << 2;
    QTest::addRow("self-voicing off") << false << 0;
}

// Each word added is cued once the puzzle is made again; an edit in place that remakes
// it is not.
void WordListEditorTest::anAddedWordCuesTheSpeechWhileSelfVoicing() {
    QFETCH(bool, selfVoicing);
    QFETCH(int, cues);
    Fixture f;
    auto speech = std::make_shared<testing::FakeSpeech>();
    f.audio.speech = speech;
    f.audio.selfVoicing = selfVoicing;
    f.add("cat");
    f.add("dog");
    QCOMPARE(speech->calls.count(QStringLiteral("speechCue")), cues);
    f.clickWordRow(1);
    f.typeOverWord("cow");
    const qsizetype builds = f.build.calls.count("announceProgress");
    f.editor.onWordComboFocusLost();
    QCOMPARE(f.list(), (QStringList{"COW", "DOG"}));
    QCOMPARE(f.build.calls.count("announceProgress"), builds + 1);
    QCOMPARE(speech->calls.count(QStringLiteral("speechCue")), cues);
}

// The word goes from the list and at once from the grid beside it, and the count follows.
void WordListEditorTest::deleteSelectsThePreviousRow() {
    Fixture f;
    f.add("cat");
    f.add("cow");
    f.add("owl");
    f.clickWordRow(1);
    f.editor.onDeleteClicked();
    QCOMPARE(f.list(), (QStringList{"COW", "OWL"}));
    QCOMPARE(f.doc.list.words[2], QString());
    QCOMPARE(f.form.cboWordList.currentIndex(), 0);
    QCOMPARE(f.comboRows(), (QStringList{"List of Words", "COW", "OWL"}));
    QStringList placed = f.doc.puzzle.placedWords; // in the order the layout shuffled them
    placed.sort();
    QCOMPARE(placed, (QStringList{"COW", "OWL"}));
    QCOMPARE(f.form.sbStatusBar.text(), QStringLiteral("0 out of 2 words"));
    QVERIFY(f.form.gridControl.isVisible());
    QVERIFY(!f.doc.needsRegenerate);
    QCOMPARE(f.dialogs.lastFocus(), QStringLiteral("cboWordList"));

    f.clickWordRow(0);
    f.dialogs.messages.clear();
    f.editor.onDeleteClicked(); // the heading row is never deleted, and Delete says why
    QCOMPARE(f.list(), (QStringList{"COW", "OWL"}));
    QCOMPARE(f.dialogs.messageTexts(), QStringList{kChooseWordToDelete});
}

void WordListEditorTest::deletingTheOnlyWordClearsTheGrid() {
    Fixture f;
    f.add("cat");
    f.clickWordRow(1);
    f.editor.onDeleteClicked();
    QCOMPARE(f.doc.list.wordCount, 0);
    QVERIFY(!f.form.gridControl.isVisible());
    QCOMPARE(f.form.grid.text(0, 0), QString());
    QVERIFY(!f.enabled("mnuToolsRegenPuzzle"));
    QVERIFY(f.enabled("mnuFileSave"));
    QCOMPARE(f.form.sbStatusBar.simpleText(), kEmptyListStatus);
    for (const char* view : {"mnuViewCrossWord", "mnuViewWordSearchWithClues", "mnuViewWordSearch"})
        QVERIFY2(!f.enabled(view), view);
}

void WordListEditorTest::deleteWithoutASelectedRowReportsAndKeepsTheList() {
    Fixture f;
    f.add("cat");
    f.clickWordRow(1);
    f.typeOverWord("CA"); // typing over a row leaves none selected
    f.editor.onDeleteClicked();
    QCOMPARE(f.list(), QStringList{"CAT"});
    QCOMPARE(f.dialogs.messageTexts(), QStringList{kChooseWordToDelete});
    QCOMPARE(f.dialogs.messages[0].icon, MessageIcon::Information);
}

void WordListEditorTest::typingOverARowStoresItOnTheNextClick() {
    Fixture f;
    f.add("cat");
    f.add("dog");
    f.clickWordRow(1);
    QString typed;
    for (QChar ch : QStringLiteral("big cat"))
        typed += f.editor.filterWordComboKey(ch);
    f.form.cboWordList.setText(typed);
    f.editor.onWordComboEdited();
    f.clickWordRow(2);
    QVERIFY(f.doc.needsRegenerate);
    QCOMPARE(f.doc.list.words[0], QStringLiteral("BIGCAT"));
    QCOMPARE(f.form.cboWordList.itemText(1), QStringLiteral("BIGCAT"));
    QCOMPARE(f.form.cboWordList.currentIndex(), 1);
    QCOMPARE(f.doc.list.words[1], QStringLiteral("DOG"));

    f.editor.onWordComboFocusLost();
    QVERIFY(!f.doc.needsRegenerate);
    QVERIFY(f.form.gridControl.isVisible());
}

void WordListEditorTest::editsLandInTheRowOnScreen() {
    Fixture f;
    f.add("cat", "a pet");
    f.add("cow", "gives milk");
    f.add("hen", "lays eggs");

    // A clue row clicked, typed over, then another clue row clicked.
    f.clickClueRow(2);
    QCOMPARE(f.form.cboWordList.currentIndex(), 2);
    f.typeOverClue("says moo");
    f.clickClueRow(1);
    QCOMPARE(f.doc.list.clues[1], QStringLiteral("says moo"));
    QCOMPARE(f.doc.list.clues[0], QStringLiteral("a pet"));
    QCOMPARE(f.form.cboClueList.currentIndex(), 2);
    QCOMPARE(f.form.cboWordList.currentIndex(), 2);

    // After Delete the row above is selected, and typing over it changes that row.
    f.clickWordRow(3);
    f.editor.onDeleteClicked();
    QCOMPARE(f.list(), (QStringList{"CAT", "COW"}));
    QCOMPARE(f.form.cboWordList.currentIndex(), 2);
    f.typeOverWord("OX");
    f.clickWordRow(1);
    QCOMPARE(f.list(), (QStringList{"CAT", "OX"}));

    // New List forgets an edit left pending in the old list.
    f.typeOverWord("DOG");
    f.editor.newList();
    f.add("emu");
    f.clickWordRow(1);
    QCOMPARE(f.list(), QStringList{"EMU"});
}

void WordListEditorTest::editsInPlaceFollowTheRulesOfAdd_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // the first word afterwards
    QTest::addColumn<QString>("message");
    QTest::addRow("accepted, blanks dropped") << "big cat"
                                              << "BIGCAT"
                                              << "";
    QTest::addRow("erased") << ""
                            << "CAT"
                            << "A word cannot be empty. The word was not changed.";
    QTest::addRow("only blanks") << "  "
                                 << "CAT"
                                 << "A word cannot be empty. The word was not changed.";
    QTest::addRow("duplicate") << "dog"
                               << "CAT"
                               << "This Word already exists!";
    QTest::addRow("same word again") << "cat"
                                     << "CAT"
                                     << "";
    QTest::addRow("24 characters") << QString(24, 'x') << "CAT"
                                   << "This word exceeds the number of letters per word! ";
    QTest::addRow("long once upper-cased")
        << QString::fromUtf8("straße") + QString(17, 'x') << "CAT"
        << "This word exceeds the number of letters per word! ";
    QTest::addRow("one letter") << "i"
                                << "CAT" << kOneLetterWord;
    QTest::addRow("not a letter")
        << QString::fromUtf8("tΩe") << "CAT"
        << QString::fromUtf8(
               "A word may hold only the letters A to Z: \"Ω\" cannot be typed into the puzzle.");
}

void WordListEditorTest::editsInPlaceFollowTheRulesOfAdd() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    Fixture f;
    f.add("cat");
    f.add("dog");
    f.clickWordRow(1);
    f.typeOverWord(typed);
    f.clickWordRow(2);
    QCOMPARE(f.list(), (QStringList{stored, "DOG"}));
    QCOMPARE(f.form.cboWordList.itemText(1), stored);
    QCOMPARE(f.dialogs.messageTexts(), message.isEmpty() ? QStringList{} : QStringList{message});
    // A refused edit changes nothing that would ask to be saved.
    QCOMPARE(f.doc.list.words[0] != QStringLiteral("CAT"), f.doc.needsRegenerate);
}

// One box's typing never ends up in the other box's list.
void WordListEditorTest::wordAndClueTypedOverBothReachTheirLists() {
    Fixture f;
    f.add("cat", "a pet");
    f.add("hen", "lays eggs");
    f.clickWordRow(1);
    f.typeOverWord("COW");
    f.typeOverClue("gives milk");
    f.clickClueRow(2);
    QCOMPARE(f.list(), (QStringList{"COW", "HEN"}));
    QCOMPARE(f.doc.list.clues[0], QStringLiteral("gives milk"));
    QCOMPARE(f.doc.list.clues[1], QStringLiteral("lays eggs"));
    QCOMPARE(f.form.cboClueList.itemText(1), QStringLiteral("gives milk"));
}

void WordListEditorTest::pendingClueEditStaysWithItsWordThroughDelete() {
    Fixture f;
    f.add("cat", "a pet");
    f.add("cow", "says moo");
    f.add("hen", "lays eggs");
    f.clickClueRow(2);
    f.typeOverClue("gives milk");
    f.clickWordRow(2);
    QCOMPARE(f.doc.list.clues[1], QStringLiteral("gives milk"));
    f.editor.onDeleteClicked();
    f.clickClueRow(1);
    QCOMPARE(f.list(), (QStringList{"CAT", "HEN"}));
    QCOMPARE(f.doc.list.clues[1], QStringLiteral("lays eggs"));

    // Typed over and deleted without a click in between: the edit goes with its row.
    f.clickClueRow(2);
    f.typeOverClue("clucks");
    f.editor.onDeleteClicked();
    f.clickClueRow(1);
    QCOMPARE(f.list(), QStringList{"CAT"});
    QCOMPARE(f.doc.list.clues[0], QStringLiteral("a pet"));
}

void WordListEditorTest::leavingABoxStoresItsEdit() {
    Fixture f;
    f.add("cat", "a pet");
    f.clickWordRow(1);
    f.typeOverWord("DOG");
    f.editor.onWordComboFocusLost();
    QCOMPARE(f.list(), QStringList{"DOG"});
    QVERIFY(f.doc.isModified());
    QVERIFY(f.form.gridControl.isVisible());
    f.typeOverClue("barks");
    f.editor.onClueComboFocusLost();
    QCOMPARE(f.doc.list.clues[0], QStringLiteral("barks"));
}

void WordListEditorTest::cluesHoldOnlyWhatAPuzzleFileCanStore() {
    Fixture f;
    f.add("cat", QString::fromUtf8("a pet, 5€ a week"));
    QCOMPARE(f.list(), QStringList{"CAT"});
    f.add("emu", QString::fromUtf8("big bird 中"));
    QCOMPARE(f.list(), QStringList{"CAT"});
    QCOMPARE(f.form.txtWords.text(), QStringLiteral("emu"));
    QCOMPARE(f.dialogs.messageTexts(),
             QStringList{
                 QString::fromUtf8("A clue cannot hold \"中\": a puzzle file cannot store it.")});

    f.clickClueRow(1);
    f.typeOverClue(QStringLiteral("tab\there"));
    f.clickClueRow(0);
    QCOMPARE(f.doc.list.clues[0], QString::fromUtf8("a pet, 5€ a week"));
    QCOMPARE(f.dialogs.messageTexts().last(),
             QStringLiteral("A clue cannot hold the character U+0009: a puzzle file cannot "
                            "store it."));
}

void WordListEditorTest::emptyListShowsNoGrid() {
    Fixture f;
    f.typeOverWord("x"); // typed into the heading of an empty list, then left
    f.editor.onWordComboFocusLost();
    QVERIFY(!f.form.gridControl.isVisible());
    QCOMPARE(f.form.grid.rows(), 0);
    QCOMPARE(f.doc.puzzle.generatedWordCount, 0);
    f.doc.puzzleFilePath = "/lists/Empty.qyl";
    f.editor.enterEditMode();
    QVERIFY(!f.form.gridControl.isVisible());
    QVERIFY(f.dialogs.messages.isEmpty());
}

void WordListEditorTest::editingAClueInPlaceEnablesClueViews() {
    Fixture f;
    f.add("cat");
    QVERIFY(!f.enabled("mnuViewCrossWord"));
    f.form.cboClueList.setCurrentIndex(1);
    f.editor.onClueComboActivated();
    f.clickWordRow(1);
    f.form.cboClueList.setText("a pet");
    f.editor.onClueComboEdited();
    f.form.cboClueList.setCurrentIndex(0);
    f.editor.onClueComboActivated();
    QCOMPARE(f.doc.list.clues[0], QStringLiteral("a pet"));
    QVERIFY(f.enabled("mnuViewCrossWord"));
    QVERIFY(f.enabled("mnuViewWordSearchWithClues"));
}

// The save failed and said why; the list is offered under another name until it is saved
// or the teacher says No, before anything replaces it.
void WordListEditorTest::failedSaveIsOfferedUnderAnotherName() {
    Fixture f;
    f.add("cat");
    f.doc.newListStarted = false;
    f.services.savesFail = true;
    f.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::No};
    f.editor.askToSave();
    QCOMPARE(f.services.calls, (QStringList{"saveFile", "saveFileAs"}));
    const QString again = "The word list was not saved.  Would you like to save it under another "
                          "name?";
    QCOMPARE(f.dialogs.messageTexts(),
             (QStringList{"Your word list has been modified.  Would you like to save these "
                          "changes?",
                          again, again}));
    QVERIFY(f.doc.isModified());

    f.services.savesFail = false;
    f.dialogs.messages.clear();
    f.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    f.editor.newList();
    QCOMPARE(f.dialogs.messageTexts().size(), 1);
    QVERIFY(!f.doc.isModified());
}

void WordListEditorTest::savePromptsAskForANameForANewList() {
    Fixture f;
    f.add("cat");
    f.dialogs.answers = {MessageAnswer::Yes};
    f.editor.newList();
    QCOMPARE(f.services.calls, QStringList{"saveFileAs"});
    QCOMPARE(
        f.dialogs.messageTexts(),
        QStringList{"Your word list has been modified.  Would you like to save these changes?"});

    // Still a list begun in this run, even after New List.
    f.add("dog");
    f.dialogs.answers = {MessageAnswer::Yes};
    f.editor.askToSave();
    QCOMPARE(f.services.calls, (QStringList{"saveFileAs", "saveFileAs"}));

    Fixture imported;
    imported.doc.importedUnsaved = true;
    imported.dialogs.answers = {MessageAnswer::No};
    imported.editor.askToSave();
    QCOMPARE(
        imported.dialogs.messageTexts(),
        QStringList{"You have imported a new list.  Would you like to save it as a qyl file?"});
    QVERIFY(imported.services.calls.isEmpty());
}

void WordListEditorTest::newListEmptiesEverySlot() {
    Fixture f;
    for (int i = 0; i < kListCapacity; ++i) {
        f.doc.list.words[i] = f.doc.list.clues[i] = f.doc.play.foundWords[i] = QStringLiteral("x");
    }
    f.doc.list.wordCount = 3;
    f.shown.view = PuzzleView::Crossword;
    f.editor.newList();
    for (int i = 0; i < kListCapacity; ++i)
        QVERIFY(f.doc.list.words[i].isEmpty() && f.doc.list.clues[i].isEmpty() &&
                f.doc.play.foundWords[i].isEmpty());
    QCOMPARE(f.doc.list.wordCount, 0);
    QVERIFY(!f.shown.anyShown());
    QVERIFY(f.doc.editing);
    QCOMPARE(f.doc.listPassword, QStringLiteral("master"));
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Untitled - Quillory"));
    QCOMPARE(f.form.lblTitle.text(), QStringLiteral("New List"));
    QCOMPARE(f.comboRows(), QStringList{"List of Words"});
    QCOMPARE(f.form.cboClueList.itemText(0), QStringLiteral("List of Clues"));
}

void WordListEditorTest::editModeRefillsTheEditor() {
    Fixture f;
    f.doc.list.words[0] = "CAT";
    f.doc.list.clues[0] = kNoClue;
    f.doc.list.words[1] = "DOG";
    f.doc.list.clues[1] = "barks";
    f.doc.list.wordCount = 2;
    f.doc.puzzleFilePath = "/lists/Pets.qyl";
    f.doc.editing = false;
    f.shown.view = PuzzleView::WordSearch;
    f.editor.onEditListTriggered();
    QCOMPARE(f.comboRows(), (QStringList{"List of Words", "CAT", "DOG"}));
    QCOMPARE(f.form.cboClueList.itemText(2), QStringLiteral("barks"));
    QVERIFY(f.doc.editing);
    QVERIFY(!f.shown.anyShown());
    QVERIFY(f.enabled("mnuViewCrossWord")); // some clue is real
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Pets - Quillory"));
    QCOMPARE(f.dialogs.lastFocus(), QStringLiteral("txtWords"));
    QVERIFY(f.form.gridControl.isVisible());
}

void WordListEditorTest::readCategoryAnswersWhoeverListens_data() {
    QTest::addColumn<bool>("selfVoicing");
    QTest::addColumn<bool>("readerReadsGrid");
    QTest::addColumn<bool>("readerListening");
    QTest::addColumn<QString>("heardFrom");
    QTest::addRow("self-voicing") << true << false << true << "voice";
    QTest::addRow("screen reader reads the grid") << false << true << true << "reader";
    QTest::addRow("both: the screen reader alone") << true << true << true << "reader";
    QTest::addRow("screen reader chosen but not running") << false << true << false << "box";
    QTest::addRow("screen reader running, program's voice chosen")
        << false << false << true << "box";
}

// F5 is never silent and never said twice: one of the screen reader, the program's voice
// or a message box says the category.
void WordListEditorTest::readCategoryAnswersWhoeverListens() {
    QFETCH(bool, selfVoicing);
    QFETCH(bool, readerReadsGrid);
    QFETCH(bool, readerListening);
    QFETCH(QString, heardFrom);
    Fixture f;
    auto speech = std::make_shared<testing::FakeSpeech>();
    auto reader = std::make_shared<testing::FakeScreenReader>();
    reader->isListening = readerListening;
    f.audio.speech = speech;
    f.audio.screenReader = reader;
    f.audio.selfVoicing = selfVoicing;
    f.audio.screenReaderReadsGrid = readerReadsGrid;
    f.editor.readCategory();
    const QString said = QStringLiteral("This is a new list!");
    QCOMPARE(reader->told, heardFrom == "reader" ? QStringList{said} : QStringList{});
    const bool voiced = speech->calls.contains(QStringLiteral("speakText ") + said) ||
                        speech->calls.contains(QStringLiteral("speakAsked ") + said);
    QCOMPARE(voiced, heardFrom == "voice");
    QCOMPARE(f.dialogs.messageTexts(), heardFrom == "box" ? QStringList{said} : QStringList{});
}

QTEST_MAIN(WordListEditorTest)
#include "tst_wordlisteditor.moc"
