#include "PlayFixture.h"

#include "core/CrosswordNumbering.h"
#include "model/CellSpeech.h"
#include "play/Progress.h"
#include "play/SquaresOnGrid.h"
#include "puzzle/CrosswordColours.h"
#include "puzzle/CrosswordLists.h"

#include <QFile>
#include <QTest>

namespace quillory::testing {
namespace {

// Column 0 is all "*" to stand for the hidden column. Blocked squares must be "*" as well, since
// buildCrossword() blanks every other cell.
const QStringList kCrossword = {"*CAT*D", "*A***O", "*R*ANT", "******", "***ELK"};
const QStringList kCrosswordWords = {"CAT", "CAR", "DOT", "ANT", "ELK"};
const QStringList kWordSearch = {"CATQ", "XDOG", "BEEZ"};
// TOE runs down column 2: T of CATQ, O of XDOG, E of BEEZ.
const QStringList kWordSearchWords = {"CAT", "DOG", "BEE", "TOE"};

QString queued(const QString& path) {
    return QStringLiteral("QueueFile ") + path;
}

// Fills both the list and the puzzle's placed words, as if every word had found a place, so the
// three counts agree. The clues are appended one by one, hence the clear before them.
void setList(PuzzleDocument& doc, const QStringList& words) {
    for (int i = 0; i < words.size(); ++i) {
        doc.list.words[i] = words[i];
        doc.list.clues[i] = QStringLiteral("clue of ") + words[i];
    }
    doc.list.wordCount = static_cast<qint16>(words.size());
    doc.puzzle.placedWords = words;
    doc.puzzle.placedClues.clear();
    for (const QString& word : words)
        doc.puzzle.placedClues << QStringLiteral("clue of ") + word;
    doc.puzzle.placedCount = static_cast<qint16>(words.size());
    doc.puzzle.generatedWordCount = static_cast<qint16>(words.size());
}

// Takes the column count from the first row, so every row of the picture must have the same
// length.
void fillGrid(GridModel& grid, PuzzleDocument& doc, const QStringList& picture) {
    grid.setRows(picture.size());
    grid.setCols(picture[0].size());
    doc.puzzle.gridRows = static_cast<qint16>(picture.size());
    doc.puzzle.gridCols = static_cast<qint16>(picture[0].size());
    doc.puzzle.gridCells.clear();
    for (int r = 0; r < picture.size(); ++r) {
        doc.puzzle.gridCells.append(QVector<QString>());
        for (int c = 0; c < picture[r].size(); ++c) {
            doc.puzzle.gridCells[r].append(QString(picture[r][c]));
            grid.setText(r, c, QString(picture[r][c]));
        }
    }
    grid.setViewportSize(100000, 100000);
}

// The number goes into the user data of the row just added, at count() - 1.
void addRow(ListControl& list, const ClueEntry& entry, Direction direction) {
    list.addItem(clueRowText(entry, direction));
    list.items().item(list.count() - 1)->setData(entry.number, Qt::UserRole);
}

} // namespace

QString L(const QString& code) {
    return queued(letterFile(code));
}
QString L2(const QString& code) {
    return queued(letterFile(code, LetterVoice::Second));
}
QString Nt(int number) {
    return queued(numberFile(QString::number(number), NumberForm::PhraseEnd));
}
QString Np(int number) {
    return queued(numberFile(QString::number(number), NumberForm::Continued));
}
QString P(const char* prompt) {
    return queued(promptFile(QString::fromLatin1(prompt)));
}
QString Feedback(FeedbackFolder folder, const char* file) {
    return queued(feedbackFolder(folder) + QString::fromLatin1(file));
}

PlayFixture::PlayFixture() {
    audio.soundPlayer = player;
    audio.speech = speech;
    audio.screenReader = reader;
    audio.sounds.goodSoundFiles = {QStringLiteral("right.wav")};
    audio.sounds.goodNewsVoiceFiles = {QStringLiteral("welldone.wav")};
    audio.sounds.badSoundFiles = {QStringLiteral("wrong.wav")};
    audio.sounds.badNewsVoiceFiles = {QStringLiteral("tryagain.wav")};
    audio.sounds.endingFiles = {QStringLiteral("tune.wav")};
    audio.beep = [this] { ++beeps; };
    setFeedback(true);
}

void PlayFixture::setFeedback(bool on) {
    audio.feedback = on;
    form.menu.mnuViewFeedBack->setChecked(on);
}

void PlayFixture::setSelfVoicing(bool on) {
    audio.selfVoicing = on;
    speech->setSelfVoicing(on);
}

void PlayFixture::buildCrossword() {
    buildCrossword(kCrossword, kCrosswordWords);
}

void PlayFixture::buildCrossword(const QStringList& picture, const QStringList& words) {
    setList(doc, words);
    doc.building = true;
    fillGrid(form.grid, doc, picture);
    const CrosswordNumbering numbering =
        numberCrossword(doc.puzzle.gridCells, doc.puzzle.placedWords, doc.puzzle.placedClues);
    storeCrosswordLists(doc.puzzle, numbering);
    doc.puzzle.crossword = Crossword::fromLayout(doc.puzzle.gridCells, numbering);
    form.acrossList.clear();
    form.downList.clear();
    form.acrossList.addItem(QStringLiteral("ACROSS"));
    form.downList.addItem(QStringLiteral("DOWN"));
    for (const ClueEntry& entry : numbering.across)
        addRow(form.acrossList, entry, Direction::Across);
    for (const ClueEntry& entry : numbering.down)
        addRow(form.downList, entry, Direction::Down);
    shown.view = PuzzleView::Crossword;
    shown.firstGridCol = 1;
    form.grid.setColWidth(0, 0);
    doc.puzzle.cellFontSize = 28;
    form.grid.setCursor(0, 1);
    startCrosswordPlay(doc, form.grid, shown.firstGridCol);
    colourCrossword(form.grid, doc.puzzle, shown.firstGridCol);
    doc.building = false;
    form.sbStatusBar.setPanels({progressText(0, static_cast<int>(words.size()))});
    player->calls.clear();
}

void PlayFixture::buildWordSearch(bool withClues) {
    doc.crosswordPlay.stop();
    setList(doc, kWordSearchWords);
    doc.building = true;
    fillGrid(form.grid, doc, kWordSearch);
    shown.view = withClues ? PuzzleView::WordSearchWithClues : PuzzleView::WordSearch;
    shown.firstGridCol = 0;
    form.acrossList.clear();
    form.downList.clear();
    ListControl& found = withClues ? form.acrossList : form.downList;
    ListControl& other = withClues ? form.downList : form.acrossList;
    found.addItem(QStringLiteral("Words Found"));
    other.addItem(withClues ? QStringLiteral("List of Clues") : QStringLiteral("List of Words"));
    for (const QString& word : kWordSearchWords)
        other.addItem(withClues ? QStringLiteral("clue of ") + word : word);
    form.grid.setCursor(2, 3);
    doc.building = false;
    form.sbStatusBar.setSimpleText(QStringLiteral("0 out of 4 words"));
    player->calls.clear();
}

void PlayFixture::arrow(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    // Against the edge the key ends here, with neither a key-down nor a move.
    if (grid.arrowAgainstEdge(key))
        return;
    grid.keyDown(key, modifiers);
    GridModel& g = form.grid;
    const int dr = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
    const int dc = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
    // With Shift only the moving corner goes on and the cursor stays: two presses of Right from
    // (0, 0) select columns 0 to 2.
    if (shift)
        g.setSelectionCorner(g.selectionRow() + dr, g.selectionCol() + dc);
    else
        g.setCursor(g.row() + dr, g.col() + dc);
}

void PlayFixture::type(const QString& letters) {
    for (QChar letter : letters) {
        grid.keyDown(Qt::Key(letter.toUpper().unicode()), Qt::NoModifier);
        grid.typeCharacter(letter);
    }
}

void PlayFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    grid.keyDown(key, modifiers);
    if (key == Qt::Key_Backspace)
        grid.backspace();
}

QString PlayFixture::letterShown(int row, int col) const {
    const QChar letter = form.grid.cell(row, col).letter;
    return letter.isNull() ? QString() : QString(letter);
}

QString PlayFixture::said(int row, int col) const {
    return spokenCellText(form.grid.cell(row, col));
}

void PlayFixture::typedBefore(int row, int col, QChar letter) {
    PlaySession& session = *doc.crosswordPlay.session();
    QVERIFY(session.restoreLetter({row, col}, letter));
    showSquares(form.grid, session.crossword());
}

bool PlayFixture::goingDown() const {
    return doc.crosswordPlay.session()->direction() == Direction::Down;
}

void PlayFixture::setGoingDown(bool down) {
    doc.crosswordPlay.session()->setDirection(down ? Direction::Down : Direction::Across);
}

QStringList PlayFixture::take() {
    const QStringList actions = player->actions();
    player->calls.clear();
    return actions;
}

} // namespace quillory::testing
