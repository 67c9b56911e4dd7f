// The file commands as the user meets them: the dialogs are scripted, the files real,
// in a home folder of the test's own.
#include "editor/WordListEditor.h"
#include "files/Cipher.h"
#include "files/PuzzleFile.h"
#include "files/PuzzleFiles.h"
#include "platform/AppPaths.h"
#include "platform/TextCodec.h"
#include "testing/RecordingBuildServices.h"
#include "testing/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

class Session {
public:
    // A session may share the home folder of an earlier one, as the next start of the
    // program would.
    explicit Session(const QString& cipherKey = {}, const QString& sharedHome = {})
        : home_(prepareHome(sharedHome)), settings(home_ + "/settings.reg"),
          driver(doc, state, form, dialogs, build), files(makeFiles(cipherKey)),
          editor(doc, state, form, dialogs, driver, build, files) {
        files.setEditor(editor);
        QDir().mkpath(puzzleFolder());
        editor.newList();
    }

    QString path(const QString& name) const { return home_ + u'/' + name; }
    const QString& home() const { return home_; }

    void add(const QString& word, const QString& clue = {}) {
        form.txtWords.setText(word);
        form.txtClues.setText(clue);
        editor.cmdAdd_Click();
    }
    QStringList pairs() const {
        QStringList list;
        for (int i = 0; i < doc.list.wordCount; ++i)
            list << doc.list.words[i] << doc.list.clues[i];
        return list;
    }
    void saveAs(const QString& file) {
        dialogs.fileNames.push_back(file);
        files.saveFileAs();
    }
    void open(const QString& file) {
        dialogs.fileNames.push_back(file);
        files.mnuFileOpen_Click();
    }
    void import(const QString& file, const QByteArray& text) {
        writeBytes(file, text);
        dialogs.fileNames.push_back(file);
        files.mnuFileImport_Click();
    }
    void clearSeen() {
        dialogs.messages.clear();
        dialogs.prompts.clear();
        dialogs.fileRequests.clear();
        build.calls.clear();
    }
    QString remembered(const QString& name) {
        QVariant value = QString();
        settings.readSetting(kSettingsKey, name, value);
        return value.toString();
    }

    static void writeBytes(const QString& file, const QByteArray& bytes) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static QByteArray bytesOf(const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private:
    QString prepareHome(const QString& sharedHome) {
        const QString home = sharedHome.isEmpty() ? homeDir_.path() : sharedHome;
        qputenv("HOME", home.toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CACHE_HOME");
        return home;
    }
    PuzzleFiles makeFiles(const QString& cipherKey) {
        if (!cipherKey.isEmpty())
            settings.writeSetting(kSettingsKey, kCipherKeySetting, cipherKey, REG_SZ);
        return PuzzleFiles(doc, state, form, dialogs, settings, driver, build);
    }

    QTemporaryDir homeDir_;
    QString home_;

public:
    PuzzleDocument doc;
    ProgramState state;
    MainFormModel form;
    testing::ScriptedDialogs dialogs;
    testing::RecordingBuildServices build;
    SettingsStore settings;
    GenerationDriver driver;
    PuzzleFiles files;
    WordListEditor editor;
};

const QStringList kAnimals{"KANGAROO", "It hops", "BEE", "It buzzes", "PIGEON", "City bird"};

void typeAnimals(Session& s) {
    for (int i = 0; i < kAnimals.size(); i += 2)
        s.add(kAnimals[i], kAnimals[i + 1]);
}

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void typedListSavesAndOpensAgain();
    void nameTypedWithoutExtensionIsAPuzzleFile();
    void openChoosesTheViewByKind_data();
    void openChoosesTheViewByKind();
    void openAsksBeforeReplacingAModifiedList();
    void failedOpenNeverWritesTheOldList();
    void fileWithoutWordsOpensInTheEditor();
    void openNamesWordsItCannotUse();
    void saveOfADeletedFileSaysSo();
    void failedSaveAsIsNotASave();
    void refusedSaveLeavesTheOldFileWhole();
    void extensionIsReplaced_data();
    void extensionIsReplaced();
    void startUpFallsBackToThePuzzleFolder();
    void startUpWithADamagedLastGameFile();
    void importedListIsNotTheLastGame();
    void importReplacesTheListAndItsLock();
    void importSavesAsAPuzzleFile();
    void importOutsideEditModeDoesNothing();
    void importAsksBeforeReplacingAndNamesRefusals();
    void unreadableImportLeavesTheList();
    void passwordLocksTheList();
    void passwordOutsideTheCodePageIsRefused();
    void damagedPasswordIsSaidNotCrashed();
    void exportWritesReadableTextOnlyWhenUnlocked();
    void exportFailureIsSaid();
    void cipherKeyAndMasterValueComeFromSettings();
};

void FileCommandsTest::nameTypedWithoutExtensionIsAPuzzleFile() {
    Session s;
    typeAnimals(s);
    s.saveAs(s.path("Animals"));
    QVERIFY(QFileInfo::exists(s.path("Animals.qyl")));
    QVERIFY(!QFileInfo::exists(s.path("Animals")));
    QCOMPARE(s.doc.puzzleFilePath, s.path("Animals.qyl"));
    s.saveAs(s.path("Animals.txt"));
    QVERIFY(QFileInfo::exists(s.path("Animals.txt")));
}

// Done when a list typed into the program is saved and read back the same.
void FileCommandsTest::typedListSavesAndOpensAgain() {
    Session s;
    typeAnimals(s);
    const QString file = s.path("docs/Animals.qyl");
    QDir().mkpath(s.path("docs"));
    s.saveAs(file);
    QCOMPARE(s.form.windowTitle(), QStringLiteral("Animals - Quillory"));
    QVERIFY(!s.doc.listModified);
    QCOMPARE(s.remembered("sCurDir"), s.path("docs"));
    QVERIFY(s.dialogs.hiddenInputs.isEmpty());

    s.editor.newList();
    QCOMPARE(s.doc.list.wordCount, 0);
    s.clearSeen();
    s.open(file);
    QCOMPARE(s.pairs(), kAnimals);
    QCOMPARE(s.doc.puzzleFilePath, file);
    QVERIFY(s.files.listUnlocked());
    QCOMPARE(s.build.calls.last(), QStringLiteral("CrosswordGen"));
    QCOMPARE(s.remembered("oCurDir"), s.path("docs"));
    QCOMPARE(s.dialogs.fileRequests.first().filter, QStringLiteral("Quillory (*.qyl)"));
    QVERIFY(s.dialogs.messages.isEmpty());
    QVERIFY(s.state.hookActive);
    // The combo boxes stay empty until Edit List fills them.
    QCOMPARE(s.form.cboWordList.count(), 0);
}

void FileCommandsTest::openChoosesTheViewByKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("firstClue");
    QTest::addColumn<QString>("view");
    QTest::addRow("no view yet, clues") << 0 << "It hops"
                                        << "CrosswordGen";
    QTest::addRow("no view yet, no clues") << 0 << "---"
                                           << "WordSearchGen";
    QTest::addRow("crossword") << 5 << "It hops"
                               << "CrosswordGen";
    QTest::addRow("word search with clues") << 10 << "It hops"
                                            << "WordSearchWithCluesGen";
    QTest::addRow("first clue --- forces the word search") << 5 << "---"
                                                           << "WordSearchGen";
}

void FileCommandsTest::openChoosesTheViewByKind() {
    QFETCH(int, kind);
    QFETCH(QString, firstClue);
    QFETCH(QString, view);
    Session s;
    s.add("KANGAROO", firstClue == kNoClue ? QString() : firstClue);
    s.add("BEE", firstClue == kNoClue ? QString() : QStringLiteral("It buzzes"));
    s.saveAs(s.path("a.qyl"));
    s.doc.puzzleKind = static_cast<qint16>(kind);
    s.build.calls.clear();
    s.open(s.path("a.qyl"));
    QCOMPARE(s.build.calls.last(), view);
}

// Nothing is lost without a question.
void FileCommandsTest::openAsksBeforeReplacingAModifiedList() {
    Session s;
    typeAnimals(s);
    s.saveAs(s.path("a.qyl"));
    s.add("DEER", "Has antlers");
    s.clearSeen();
    s.open(s.path("a.qyl"));
    QCOMPARE(s.dialogs.messageTexts(),
             QStringList{"Your word list has been modified.  Would you like to save these "
                         "changes?"});
    QCOMPARE(s.pairs(), kAnimals);
}

void FileCommandsTest::failedOpenNeverWritesTheOldList() {
    Session s;
    typeAnimals(s);
    s.saveAs(s.path("a.qyl"));
    s.add("DEER", "Has antlers");
    const QByteArray damaged = "Password x\r\nnot enciphered\r\n";
    Session::writeBytes(s.path("bad.qyl"), damaged);
    s.clearSeen();
    s.dialogs.answers = {MessageAnswer::No, MessageAnswer::Ok, MessageAnswer::Yes};
    s.open(s.path("bad.qyl"));
    QCOMPARE(Session::bytesOf(s.path("bad.qyl")), damaged);
    QCOMPARE(s.dialogs.messages.size(), 2); // the save prompt, then the failure
    QVERIFY(s.dialogs.messages[1].text.startsWith(s.path("bad.qyl") + " could not be opened"));
    QVERIFY(s.dialogs.messages[1].text.contains(kWrongEncryptionText));
    QCOMPARE(s.doc.list.wordCount, 0);
    QVERIFY(s.doc.puzzleFilePath.isEmpty());
    QCOMPARE(s.form.windowTitle(), QStringLiteral("Untitled - Quillory"));
}

void FileCommandsTest::fileWithoutWordsOpensInTheEditor() {
    Session s;
    s.saveAs(s.path("Empty.qyl"));
    QCOMPARE(Session::bytesOf(s.path("Empty.qyl")),
             toCodePage("Password " + s.files.masterListPassword() + "\r\n"));
    s.build.calls.clear();
    s.open(s.path("Empty.qyl"));
    QVERIFY(s.doc.editing);
    QVERIFY(s.build.calls.isEmpty());
    QCOMPARE(s.driver.lastTryCount(), 0);
    QCOMPARE(s.form.windowTitle(), QStringLiteral("Empty - Quillory"));
    QCOMPARE(s.form.cboWordList.itemText(0), kWordsHeading);
}

void FileCommandsTest::openNamesWordsItCannotUse() {
    Session s;
    s.doc.list.words = {"X-RAY", "PIGEON", "ICE CREAM"};
    s.doc.list.clues = {"Bones", "Bird", "Cold"};
    s.doc.list.wordCount = 3;
    s.saveAs(s.path("odd.qyl"));
    s.clearSeen();
    s.open(s.path("odd.qyl"));
    QCOMPARE(s.pairs(), (QStringList{"PIGEON", "Bird", "ICECREAM", "Cold"}));
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages[0].text.contains("X-RAY"));
}

void FileCommandsTest::saveOfADeletedFileSaysSo() {
    Session s;
    typeAnimals(s);
    s.saveAs(s.path("a.qyl"));
    s.add("DEER", "Has antlers");
    QFile::remove(s.path("a.qyl"));
    s.doc.newListStarted = false;
    s.clearSeen();
    s.files.mnuFileSave_Click();
    QVERIFY(!QFile::exists(s.path("a.qyl")));
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages[0].text.contains("could not be saved"));
    QVERIFY(s.doc.listModified);
}

void FileCommandsTest::failedSaveAsIsNotASave() {
    Session s;
    typeAnimals(s);
    s.clearSeen();
    s.saveAs(s.path("no such folder/a.qyl"));
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages[0].text.startsWith(s.path("no such folder/a.qyl") +
                                                  " could not be saved: "));
    QVERIFY(s.doc.listModified);
    QVERIFY(s.doc.puzzleFilePath.isEmpty());
    QCOMPARE(s.form.windowTitle(), QStringLiteral("Untitled - Quillory"));
    QVERIFY(s.remembered("sCurDir").isEmpty());
    QVERIFY(s.state.hookActive);
}

// The whole file is written before it replaces the old one.
void FileCommandsTest::refusedSaveLeavesTheOldFileWhole() {
    Session s;
    typeAnimals(s);
    s.saveAs(s.path("a.qyl"));
    const QByteArray before = Session::bytesOf(s.path("a.qyl"));
    s.doc.list.words[1].clear();
    s.clearSeen();
    s.files.saveFile();
    QCOMPARE(Session::bytesOf(s.path("a.qyl")), before);
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages[0].text.contains("word 2 of the list is empty"));
}

void FileCommandsTest::extensionIsReplaced_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    QTest::addRow("no extension") << "/t/words"
                                  << "/t/words.qyl";
    QTest::addRow("name ending in txt") << "/t/wotxt"
                                        << "/t/wotxt.qyl";
    QTest::addRow("text file") << "/t/words.txt"
                               << "/t/words.qyl";
    QTest::addRow("dot in the folder") << "/t.d/words"
                                       << "/t.d/words.qyl";
    QTest::addRow("two dots") << "/t/animals.v2.TXT"
                              << "/t/animals.v2.qyl";
}

void FileCommandsTest::extensionIsReplaced() {
    QFETCH(QString, path);
    QFETCH(QString, result);
    QCOMPARE(withExtension(path, "qyl"), result);
}

// A last-game file naming a deleted puzzle opens the first puzzle file of the folder,
// in the kind the last-game file names.
void FileCommandsTest::startUpFallsBackToThePuzzleFolder() {
    Session s;
    typeAnimals(s);
    s.saveAs(puzzleFolder() + "/B.QYL");
    s.saveAs(puzzleFolder() + "/c.qyl");
    s.saveAs(s.path("gone.qyl"));
    s.doc.puzzleKind = kWordSearchCluesKind;
    s.files.writeLastGame();
    QCOMPARE(Session::bytesOf(PuzzleFiles::lastGamePath()),
             toCodePage(s.path("gone.qyl") + "\r\n10\r\n"));
    QFile::remove(s.path("gone.qyl"));

    Session next({}, s.home());
    next.files.openPuzzleFile({});
    QCOMPARE(next.doc.puzzleFilePath, puzzleFolder() + "/B.QYL");
    QCOMPARE(next.pairs(), kAnimals);
    QCOMPARE(next.build.calls.last(), QStringLiteral("WordSearchWithCluesGen"));
}

void FileCommandsTest::startUpWithADamagedLastGameFile() {
    Session s;
    QDir().mkpath(userCacheFolder());
    Session::writeBytes(PuzzleFiles::lastGamePath(), "/t/a.qyl\r\nfive\r\n");
    s.clearSeen();
    s.files.openPuzzleFile({});
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.doc.editing);
    QCOMPARE(s.form.windowTitle(), QStringLiteral("Untitled - Quillory"));
}

void FileCommandsTest::importedListIsNotTheLastGame() {
    Session s;
    typeAnimals(s);
    s.saveAs(s.path("a.qyl"));
    s.files.writeLastGame();
    const QByteArray before = Session::bytesOf(PuzzleFiles::lastGamePath());
    s.editor.newList();
    s.import(s.path("list.txt"), "cat\r\na pet\r\n");
    s.files.writeLastGame();
    QCOMPARE(Session::bytesOf(PuzzleFiles::lastGamePath()), before);
}

void FileCommandsTest::importReplacesTheListAndItsLock() {
    Session s;
    typeAnimals(s);
    s.saveAs(s.path("a.qyl"));
    s.dialogs.inputs.push_back(QStringLiteral("Secret"));
    s.files.mnuSetpassword_Click();
    QVERIFY(!s.files.listUnlocked());
    s.clearSeen();
    s.import(s.path("Pets.txt"), "cat\r\na pet\r\ndog\r\n\r\n");
    QCOMPARE(s.pairs(), (QStringList{"CAT", "a pet", "DOG", "---"}));
    QVERIFY(s.files.listUnlocked());
    QCOMPARE(s.form.windowTitle(), QStringLiteral("Pets - Imported File - Quillory"));
    QCOMPARE(s.form.lblTitle.text(), QStringLiteral("Pets"));
    QCOMPARE(s.form.cboWordList.itemText(0), kImportedWordsHeading);
    QCOMPARE(s.form.cboClueList.itemText(2), QStringLiteral("---"));
    QVERIFY(s.form.menu.mnuViewCrossWord->isEnabled());
    QVERIFY(s.form.menu.mnuFileSave->isEnabled());
    QVERIFY(!s.form.MSFlexGridQLW.isVisible());
    QVERIFY(s.doc.editing);
    QCOMPARE(s.remembered("ICurDir"), s.home());
    QCOMPARE(s.dialogs.fileRequests.first().filter, QStringLiteral("Quillory (*.txt)"));

    s.clearSeen();
    s.import(s.path("Plain.txt"), "owl\r\n\r\nbat\r\nflies\r\n");
    QVERIFY(!s.form.menu.mnuViewCrossWord->isEnabled());
    QVERIFY(!s.form.menu.mnuViewWordSearchWithClues->isEnabled());
    QVERIFY(s.form.menu.mnuViewWordSearch->isEnabled());
}

// Save of an imported list asks for a puzzle file named after the text; cancelling it
// writes nothing, and the next Save asks again.
void FileCommandsTest::importSavesAsAPuzzleFile() {
    Session s;
    s.import(s.path("Pets.txt"), "cat\r\na pet\r\ndog\r\nruns\r\n");
    s.clearSeen();
    s.dialogs.fileNames.push_back(std::nullopt);
    s.files.mnuFileSave_Click();
    QCOMPARE(s.dialogs.fileRequests.size(), 1);
    QCOMPARE(s.dialogs.fileRequests[0].fileName, s.path("Pets.qyl"));
    QVERIFY(!QFile::exists(s.path("Pets.qyl")));
    QVERIFY(s.doc.importedUnsaved);
    QVERIFY(s.state.hookActive);

    s.dialogs.fileNames.push_back(s.path("Pets.qyl"));
    s.files.mnuFileSave_Click();
    QCOMPARE(s.dialogs.fileRequests.size(), 2);
    QVERIFY(!s.doc.importedUnsaved);
    s.editor.newList();
    s.open(s.path("Pets.qyl"));
    QCOMPARE(s.pairs(), (QStringList{"CAT", "a pet", "DOG", "runs"}));
}

void FileCommandsTest::importOutsideEditModeDoesNothing() {
    Session s;
    typeAnimals(s);
    s.doc.editing = false;
    s.clearSeen();
    s.files.mnuFileImport_Click();
    QVERIFY(s.dialogs.fileRequests.isEmpty());
    QCOMPARE(s.pairs(), kAnimals);
}

void FileCommandsTest::importAsksBeforeReplacingAndNamesRefusals() {
    Session s;
    typeAnimals(s);
    s.clearSeen();
    s.import(s.path("w.txt"), "cat\r\npet\r\nx-ray\r\nbones\r\ndog\r\nbarks\r\n");
    QCOMPARE(s.dialogs.messages.size(), 2);
    QVERIFY(s.dialogs.messages[0].text.startsWith("Your word list has been modified."));
    QVERIFY(s.dialogs.messages[1].text.contains("Line 3 (x-ray)"));
    QCOMPARE(s.pairs(), (QStringList{"CAT", "pet", "DOG", "barks"}));
}

void FileCommandsTest::unreadableImportLeavesTheList() {
    Session s;
    typeAnimals(s);
    s.clearSeen();
    s.dialogs.fileNames.push_back(s.path("missing.txt"));
    s.files.mnuFileImport_Click();
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages[0].text.endsWith(") improper file format!"));
    QCOMPARE(s.dialogs.messages[0].icon, MessageIcon::Critical);
    QCOMPARE(s.pairs(), kAnimals);
    QVERIFY(s.state.hookActive);
}

void FileCommandsTest::passwordLocksTheList() {
    Session s;
    typeAnimals(s);
    s.saveAs(s.path("a.qyl"));
    s.dialogs.inputs.push_back(QStringLiteral("Open Sesame"));
    s.files.mnuSetpassword_Click();
    QCOMPARE(s.dialogs.prompts, QStringList{"Enter Password:"});
    QCOMPARE(s.dialogs.hiddenInputs, QList<bool>{true});

    Session next;
    next.open(s.path("a.qyl"));
    next.clearSeen();
    next.dialogs.inputs = {QStringLiteral("open sesame"), QString(), QStringLiteral("Open Sesame")};
    QVERIFY(!next.files.passListLock());
    QCOMPARE(next.dialogs.messageTexts(), QStringList{"Password does not match!"});
    QVERIFY(!next.files.passListLock());
    QCOMPARE(next.dialogs.messages.size(), 1);
    QVERIFY(next.files.passListLock());
    QCOMPARE(next.dialogs.prompts.last(), QStringLiteral("Enter Password to edit list:"));

    // The master value as a list's own password unlocks it again.
    next.dialogs.inputs.push_back(kDefaultMasterValue);
    next.files.mnuSetpassword_Click();
    QVERIFY(next.files.listUnlocked());
}

void FileCommandsTest::passwordOutsideTheCodePageIsRefused() {
    Session s;
    typeAnimals(s);
    const QString before = s.doc.listPassword;
    s.clearSeen();
    s.dialogs.inputs.push_back(QString::fromUtf8("Ωmega"));
    s.files.mnuSetpassword_Click();
    QCOMPARE(s.doc.listPassword, before);
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages[0].text.contains(QString::fromUtf8("Ω")));
}

void FileCommandsTest::damagedPasswordIsSaidNotCrashed() {
    Session s;
    QString key;
    const QString words = encipherText("KANGAROO", key) + "\r\n" + encipherText("It hops", key);
    Session::writeBytes(s.path("d.qyl"), toCodePage("Password \r\n" + words + "\r\n"));
    s.open(s.path("d.qyl"));
    QCOMPARE(s.doc.list.wordCount, 1);
    s.clearSeen();
    QVERIFY(!s.files.listUnlocked());
    QVERIFY(!s.files.passListLock());
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.prompts.isEmpty());
}

void FileCommandsTest::exportWritesReadableTextOnlyWhenUnlocked() {
    Session s;
    const QString exported = puzzleFolder() + "/puzzlelist.txt";
    s.files.exportWordList();
    QCOMPARE(Session::bytesOf(exported), QByteArray());
    QVERIFY(QFile::exists(exported));
    s.add("CAT", "a pet");
    s.dialogs.inputs = {QStringLiteral("pw"), QStringLiteral("wrong"), QStringLiteral("pw")};
    s.files.mnuSetpassword_Click();
    s.files.exportWordList();
    QCOMPARE(Session::bytesOf(exported), QByteArray());
    s.files.exportWordList();
    QCOMPARE(Session::bytesOf(exported), QByteArray("Word: CAT\r\nClue: a pet\r\n"));
}

void FileCommandsTest::exportFailureIsSaid() {
    Session s;
    QDir(puzzleFolder()).removeRecursively();
    Session::writeBytes(puzzleFolder(), "a file where the folder should be");
    s.clearSeen();
    s.files.exportWordList();
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages[0].text.startsWith("The word list could not be written to "));
}

void FileCommandsTest::cipherKeyAndMasterValueComeFromSettings() {
    Session s(QStringLiteral("Harbor"));
    typeAnimals(s);
    s.saveAs(s.path("a.qyl"));
    QVERIFY(s.files.listUnlocked());

    Session plain;
    plain.clearSeen();
    plain.open(s.path("a.qyl"));
    QVERIFY(plain.dialogs.messageTexts().join("").contains(kWrongEncryptionText));

    Session same(QStringLiteral("Harbor"));
    same.settings.writeSetting(kSettingsKey, kMasterValueSetting, "OPEN", REG_SZ);
    PuzzleFiles files(same.doc, same.state, same.form, same.dialogs, same.settings, same.driver,
                      same.build);
    files.setEditor(same.editor);
    same.dialogs.fileNames.push_back(s.path("a.qyl"));
    files.mnuFileOpen_Click();
    QCOMPARE(same.pairs(), kAnimals);
    QVERIFY(!files.listUnlocked());
}

QTEST_MAIN(FileCommandsTest)
#include "tst_filecommands.moc"
