// A word list typed into the editor of the real window, every key sent to the window as
// the system sends it, so it reaches whichever control really has the focus.
#include "audio/testing/FakeSoundPlayer.h"
#include "audio/testing/FakeSpeech.h"
#include "shell/ui/MainWindow.h"
#include "testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

// Words that the layout always fits together, nine of them as well as ten.
const QList<QPair<QString, QString>> kPairs = {
    {"rake", "gathers the leaves"},  {"seeds", "grow into plants"},
    {"water", "keeps plants alive"}, {"garden", "where flowers grow"},
    {"trees", "give us shade"},      {"rose", "a flower with thorns"},
    {"spade", "digs the holes"},     {"hose", "carries the water"},
    {"earth", "the ground we dig"},  {"stem", "holds up the flower"}};

// Scripted answers, but a focus request moves the focus as the window's own dialogs do.
class FocusingDialogs : public testing::ScriptedDialogs {
public:
    MainWindow* window = nullptr;
    void setFocus(const QObject& control) override {
        ScriptedDialogs::setFocus(control);
        if (QWidget* widget = window->widgetShowing(control))
            widget->setFocus(Qt::OtherFocusReason);
    }
};

} // namespace

class WordListTypingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void focusIsBackInTheWordBoxAfterEachAdd();
    void deleteTakesTheWordFromTheGridAndTheCount();

private:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    // Whatever the key left queued (a grid shown, a placement) has run.
    static void settle();
    QString focused() const;
    QStringList rows(const char* comboName) const;
    QString statusText() const;
    bool gridSpells(const QString& word) const;

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<MainWindow> window_;
    PuzzleDocument doc_;
    ShownPuzzle shown_;
    FocusingDialogs dialogs_;
};

void WordListTypingTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toLocal8Bit());
    settings_ = std::make_unique<SettingsStore>(home_->filePath("settings.reg"));
    doc_ = PuzzleDocument{};
    shown_ = ShownPuzzle{};
    window_ = std::make_unique<MainWindow>(
        doc_, shown_, *settings_, dialogs_,
        AudioFactory{[] { return std::make_unique<testing::FakeSoundPlayer>(); },
                     [] { return std::make_unique<testing::FakeSpeech>(); }});
    window_->setScreenReaderProbe([](QObject*, std::function<void(bool)> done) { done(false); });
    dialogs_.window = window_.get();
    window_->start({});
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    settle();
    dialogs_.messages.clear(); // what start-up had to say is another test's
}

void WordListTypingTest::cleanup() {
    window_.reset();
}

void WordListTypingTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_->windowHandle(), key, modifiers);
    settle();
}

void WordListTypingTest::type(const QString& text) {
    for (QChar c : text)
        QTest::keyClick(window_->windowHandle(), c.toLatin1());
    settle();
}

void WordListTypingTest::settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QString WordListTypingTest::focused() const {
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QStringLiteral("(nothing)");
}

QStringList WordListTypingTest::rows(const char* comboName) const {
    auto* combo = window_->findChild<QComboBox*>(comboName);
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QString WordListTypingTest::statusText() const {
    return window_->statusBar()->findChild<QLabel*>("sbStatusBarText")->text();
}

// Whether the grid on screen holds the word in one of its rows or columns.
bool WordListTypingTest::gridSpells(const QString& word) const {
    const GridModel& grid = window_->form().grid;
    QStringList lines(grid.rows() + grid.cols());
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            lines[r] += grid.text(r, c);
            lines[grid.rows() + c] += grid.text(r, c);
        }
    }
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&word](const QString& line) { return line.contains(word); });
}

// Word, Tab, clue, Enter, ten times over: after each Enter the word box has the keys
// again, empty, while the grid beside it is laid out anew. The last pair goes in with
// Space on the Add button.
void WordListTypingTest::focusIsBackInTheWordBoxAfterEachAdd() {
    QCOMPARE(focused(), QStringLiteral("txtWords"));
    auto* wordBox = window_->findChild<QLineEdit*>("txtWords");
    QStringList words{"List of Words"};
    QStringList clues{"List of Clues"};
    for (qsizetype i = 0; i < kPairs.size(); ++i) {
        const auto& [word, clue] = kPairs[i];
        type(word);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("txtClues"));
        type(clue);
        if (i + 1 < kPairs.size()) {
            press(Qt::Key_Return);
        } else {
            press(Qt::Key_Tab);
            QCOMPARE(focused(), QStringLiteral("cmdAdd"));
            press(Qt::Key_Space);
        }
        words << word.toUpper();
        clues << clue;
        QCOMPARE(focused(), QStringLiteral("txtWords"));
        QCOMPARE(wordBox->text(), QString());
        QVERIFY(window_->findChild<QWidget*>("MSFlexGridQLW")->isVisible());
    }
    QCOMPARE(rows("cboWordList"), words);
    QCOMPARE(rows("cboClueList"), clues);
    QCOMPARE(statusText(), QStringLiteral("0 out of 10 words"));
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messageTexts().join(" | ")));
}

// Delete (Alt+D) on a word chosen in the List of Words: the word leaves the list, the grid
// beside it and the count, all at once; the keys stay in the List of Words.
void WordListTypingTest::deleteTakesTheWordFromTheGridAndTheCount() {
    for (const auto& [word, clue] : kPairs) {
        type(word);
        press(Qt::Key_Tab);
        type(clue);
        press(Qt::Key_Return);
    }
    QCOMPARE(statusText(), QStringLiteral("0 out of 10 words"));
    QVERIFY(gridSpells(QStringLiteral("GARDEN")));

    auto* words = window_->findChild<QComboBox*>("cboWordList");
    words->setFocus(Qt::TabFocusReason);
    settle();
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Down);
    QCOMPARE(words->currentText(), QStringLiteral("GARDEN"));
    // The button shows itself pressed before it acts.
    press(Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(!rows("cboWordList").contains(QStringLiteral("GARDEN")));
    settle();
    QVERIFY(!rows("cboClueList").contains(QStringLiteral("where flowers grow")));
    QCOMPARE(doc_.list.wordCount, 9);
    QVERIFY(!gridSpells(QStringLiteral("GARDEN")));
    for (const char* word : {"RAKE", "SEEDS", "WATER", "TREES", "STEM"})
        QVERIFY2(gridSpells(QLatin1String(word)), word);
    QCOMPARE(statusText(), QStringLiteral("0 out of 9 words"));
    QVERIFY(window_->findChild<QWidget*>("MSFlexGridQLW")->isVisible());
    QCOMPARE(focused(), QStringLiteral("cboWordList"));
    QCOMPARE(words->currentText(), QStringLiteral("WATER"));
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messageTexts().join(" | ")));
}

QTEST_MAIN(WordListTypingTest)
#include "tst_wordlisttyping.moc"
