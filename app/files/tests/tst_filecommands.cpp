// The file commands as the user meets them: the dialogs are scripted, the files real,
// in a home folder of the test's own.
#include "editor/WordListEditor.h"
#include "files/PuzzleFile.h"
#include "files/PuzzleFiles.h"
#include "platform/AppPaths.h"
#include "platform/Cipher.h"
#include "platform/TextCodec.h"
#include "testing/CallDeadline.h"
#include "testing/RecordingBuildServices.h"
#include "testing/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillory;

namespace {

class Session {
public:
    // A session may share the home folder of an earlier one, as the next start of the
    // program would.
    explicit Session(const QString& cipherKey = {}, const QString& sharedHome = {})
        : home_(prepareHome(sharedHome)), settings(home_ + "/settings.reg"),
          driver(doc, shown, form, dialogs), files(makeFiles(cipherKey)),
          editor(doc, shown, form, dialogs, driver, build, files, audio) {
        build.listenTo(driver);
        editor.follow(files);
        QDir().mkpath(puzzleFolder());
        editor.newList();
        dialogs.keyHook().setGridFocused(true); // each command starts from the grid
    }

    QString path(const QString& name) const { return home_ + u'/' + name; }
    const QString& home() const { return home_; }

    void add(const QString& word, const QString& clue = {}) {
        form.txtWords.setText(word);
        form.txtClues.setText(clue);
        editor.onAddClicked();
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
        files.onOpenTriggered();
    }
    void import(const QString& file, const QByteArray& text) {
        writeBytes(file, text);
        dialogs.fileNames.push_back(file);
        files.onImportTriggered();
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
            settings.setValue(settings::kCipherKey, cipherKey);
        return PuzzleFiles(doc, form, dialogs, settings, driver, build, audio);
    }

    QTemporaryDir homeDir_;
    QString home_;

public:
    PuzzleDocument doc;
    ShownPuzzle shown;
    MainFormModel form;
    testing::ScriptedDialogs dialogs;
    Announcer audio{dialogs};
    testing::RecordingBuildServices build;
    SettingsStore settings;
    GenerationDriver driver;
    PuzzleFiles files;
    WordListEditor editor;
};

const QStringList kAnimals{"KANGAROO", "It hops", "BEE", "It buzzes", "PIGEON", "City bird"};

// A small file system that a filler file has filled to the last block: the real full
// disk. Mounting needs root; where it cannot be made, folder() is empty.
class FullDisk {
public:
    FullDisk() {
        if (geteuid() != 0 || QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs",
                                                          dir_.path()}) != 0)
            return;
        mounted_ = true;
    }
    ~FullDisk() {
        if (mounted_)
            QProcess::execute("umount", {dir_.path()});
    }
    QString folder() const { return mounted_ ? dir_.path() : QString(); }
    // Writes until the file system refuses a byte.
    void fill() {
        QFile filler(dir_.path() + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// Files may grow only to a few bytes while it lives: every write beyond them fails as it
// does on a full disk, in any container and for any user.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

// A puzzle file enciphered by hand as the format description says, without the program's
// own cipher: the shift of the key BlueHarbors is 505, each character becomes three
// digits, and each two digits a byte of 28 + their value. Texts are code page bytes.
QByteArray documentedCipher(const QByteArray& text) {
    QByteArray digits;
    for (const char ch : text)
        digits += QByteArray::number(505 + static_cast<unsigned char>(ch));
    QByteArray bytes;
    for (qsizetype i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(digits.mid(i, 2).toInt() + 28);
    return bytes;
}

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
    void startUpWithAnUnknownPuzzleKind();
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
    void fullDiskKeepsTheOldFileAndTheList_data();
    void fullDiskKeepsTheOldFileAndTheList();
    void nonLatinPathComesBackAtTheNextStart_data();
    void nonLatinPathComesBackAtTheNextStart();
    void importNamesEveryLineItDoesNotUse();
    void importThatKeepsNoWordLeavesTheList_data();
    void importThatKeepsNoWordLeavesTheList();
    void utf8ImportNamesRefusedCharactersAsTyped();
    void exportImportsBackAndSaysWhere();
    void fileThatIsNoListIsRefusedAtOnce_data();
    void fileThatIsNoListIsRefusedAtOnce();
    void listStoredWithoutPasswordIsOpen();
    void documentedFileOpens_data();
    void documentedFileOpens();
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
    QVERIFY(!s.doc.isModified());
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
    // Open offers our lists and the standard crossword files together.
    QVERIFY(s.dialogs.fileRequests.first().filter.startsWith(
        QStringLiteral("Puzzles (*.qyl *.puz *.ipuz)")));
    QVERIFY(s.dialogs.messages.isEmpty());
    QVERIFY(s.dialogs.keyHook().active());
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
    s.files.onSaveTriggered();
    QVERIFY(!QFile::exists(s.path("a.qyl")));
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages[0].text.contains("could not be saved"));
    QVERIFY(s.doc.isModified());
}

void FileCommandsTest::failedSaveAsIsNotASave() {
    Session s;
    typeAnimals(s);
    s.clearSeen();
    s.saveAs(s.path("no such folder/a.qyl"));
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages[0].text.startsWith(s.path("no such folder/a.qyl") +
                                                  " could not be saved: "));
    QVERIFY(s.doc.isModified());
    QVERIFY(s.doc.puzzleFilePath.isEmpty());
    QCOMPARE(s.form.windowTitle(), QStringLiteral("Untitled - Quillory"));
    QVERIFY(s.remembered("sCurDir").isEmpty());
    QVERIFY(s.dialogs.keyHook().active());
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
             "\xEF\xBB\xBF" + (s.path("gone.qyl") + "\r\n10\r\n").toUtf8());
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

// A kind this program never writes (a newer copy's, or a damaged file) still shows the
// list, as the kind a list of its clues would get, rather than no puzzle at all.
void FileCommandsTest::startUpWithAnUnknownPuzzleKind() {
    Session s;
    typeAnimals(s);
    s.saveAs(s.path("zoo.qyl"));
    QDir().mkpath(userCacheFolder());
    Session::writeBytes(PuzzleFiles::lastGamePath(), toCodePage(s.path("zoo.qyl") + "\r\n7\r\n"));

    Session next({}, s.home());
    next.files.openPuzzleFile({});
    QCOMPARE(next.doc.puzzleFilePath, s.path("zoo.qyl"));
    QCOMPARE(next.pairs(), kAnimals);
    QVERIFY2(!next.build.calls.isEmpty(), "no puzzle was shown");
    QCOMPARE(next.build.calls.last(), QStringLiteral("CrosswordGen"));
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
    s.files.onSetPasswordTriggered();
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
    QVERIFY(!s.form.gridControl.isVisible());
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
    s.files.onSaveTriggered();
    QCOMPARE(s.dialogs.fileRequests.size(), 1);
    QCOMPARE(s.dialogs.fileRequests[0].fileName, s.path("Pets.qyl"));
    QVERIFY(!QFile::exists(s.path("Pets.qyl")));
    QVERIFY(s.doc.importedUnsaved);
    QVERIFY(s.dialogs.keyHook().active());

    s.dialogs.fileNames.push_back(s.path("Pets.qyl"));
    s.files.onSaveTriggered();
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
    s.files.onImportTriggered();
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
    s.files.onImportTriggered();
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages[0].text.endsWith(") improper file format!"));
    QCOMPARE(s.dialogs.messages[0].icon, MessageIcon::Critical);
    QCOMPARE(s.pairs(), kAnimals);
    QVERIFY(s.dialogs.keyHook().active());
}

void FileCommandsTest::passwordLocksTheList() {
    Session s;
    typeAnimals(s);
    s.saveAs(s.path("a.qyl"));
    s.dialogs.inputs.push_back(QStringLiteral("Open Sesame"));
    s.files.onSetPasswordTriggered();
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
    next.files.onSetPasswordTriggered();
    QVERIFY(next.files.listUnlocked());
}

void FileCommandsTest::passwordOutsideTheCodePageIsRefused() {
    Session s;
    typeAnimals(s);
    const QString before = s.doc.listPassword;
    s.clearSeen();
    s.dialogs.inputs.push_back(QString::fromUtf8("Ωmega"));
    s.files.onSetPasswordTriggered();
    QCOMPARE(s.doc.listPassword, before);
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages[0].text.contains(QString::fromUtf8("Ω")));
}

// A password nobody could type locks nothing: the teacher is told and gets the list.
void FileCommandsTest::damagedPasswordIsSaidNotCrashed() {
    Session s;
    QString key;
    const QString words = encipherText("KANGAROO", key) + "\r\n" + encipherText("It hops", key);
    Session::writeBytes(s.path("d.qyl"), toCodePage("Password x\r\n" + words + "\r\n"));
    s.open(s.path("d.qyl"));
    QCOMPARE(s.doc.list.wordCount, 1);
    s.clearSeen();
    QVERIFY(!s.files.listUnlocked());
    s.editor.onEditListTriggered();
    QVERIFY(s.doc.editing);
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.dialogs.messages[0].text.contains("Set Password"));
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
    s.files.onSetPasswordTriggered();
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
    same.settings.setValue(settings::kMasterPassword, "OPEN");
    PuzzleFiles files(same.doc, same.form, same.dialogs, same.settings, same.driver, same.build,
                      same.audio);
    same.editor.follow(files);
    same.dialogs.fileNames.push_back(s.path("a.qyl"));
    files.onOpenTriggered();
    QCOMPARE(same.pairs(), kAnimals);
    QVERIFY(!files.listUnlocked());
}

void FileCommandsTest::fullDiskKeepsTheOldFileAndTheList_data() {
    QTest::addColumn<bool>("realDisk");
    QTest::addRow("file size limit") << false;
    // The limit fails writes as a full disk does, for any user; a real full file system is
    // checked too where one can be mounted, which takes root.
    if (!FullDisk().folder().isEmpty())
        QTest::addRow("full tmpfs") << true;
}

// Save on a full disk: the old file stays whole, the user is told why, the list stays
// modified, and closing offers to save it elsewhere.
void FileCommandsTest::fullDiskKeepsTheOldFileAndTheList() {
    QFETCH(bool, realDisk);
    std::optional<FullDisk> disk;
    if (realDisk) {
        disk.emplace();
        QVERIFY2(!disk->folder().isEmpty(), "the tmpfs mounted a moment ago cannot be again");
    }
    Session s;
    typeAnimals(s);
    s.add("DEER", "Has antlers");
    s.add("OWL", "Hoots");
    const QString file = realDisk ? disk->folder() + "/list.qyl" : s.path("list.qyl");
    s.saveAs(file);
    const QByteArray before = Session::bytesOf(file);
    QVERIFY(before.size() > 100);
    s.add("CAT", "a pet");
    s.add("DOG", "barks");
    s.doc.newListStarted = false;
    s.clearSeen();
    {
        std::optional<FileSizeLimit> limit;
        if (realDisk)
            disk->fill();
        else
            limit.emplace(64);
        s.files.onSaveTriggered();
        s.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::No};
        s.editor.askToSave();
    }
    QCOMPARE(Session::bytesOf(file), before);
    QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden).filter("list"),
             QStringList{"list.qyl"});
    const QStringList seen = s.dialogs.messageTexts();
    QCOMPARE(seen.size(), 4);
    const QString why = realDisk ? "No space left on device" : "File too large";
    QCOMPARE(seen[0], file + " could not be saved: " + why);
    QVERIFY(s.doc.isModified());
    QCOMPARE(s.dialogs.messages[0].icon, MessageIcon::Exclamation);
    QVERIFY(seen[1].startsWith("Your word list has been modified."));
    QCOMPARE(seen[2], seen[0]);
    QCOMPARE(seen[3], QStringLiteral("The word list was not saved.  Would you like to save it "
                                     "under another name?"));
    QCOMPARE(s.doc.list.wordCount, 7);
}

void FileCommandsTest::nonLatinPathComesBackAtTheNextStart_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("olderFile");
    QTest::addRow("Cyrillic") << QString::fromUtf8("Загадки/звери") << false;
    QTest::addRow("Greek and CJK") << QString::fromUtf8("Γρίφοι/谜语") << false;
    QTest::addRow("Latin") << QString::fromUtf8("Énigmes/bêtes") << false;
    QTest::addRow("code page text that reads as UTF-8")
        << QString::fromUtf8("CafÃ©/animaux") << false;
    QTest::addRow("Latin, as older copies wrote it") << QString::fromUtf8("Énigmes/bêtes") << true;
    QTest::addRow("CafÃ©, as older copies wrote it") << QString::fromUtf8("CafÃ©/animaux") << true;
}

void FileCommandsTest::nonLatinPathComesBackAtTheNextStart() {
    QFETCH(QString, folder);
    QFETCH(bool, olderFile);
    Session s;
    typeAnimals(s);
    const QString file = s.path(folder + ".qyl");
    QDir().mkpath(QFileInfo(file).path());
    s.saveAs(file);
    s.doc.puzzleKind = kCrosswordKind;
    s.files.writeLastGame();
    QCOMPARE(Session::bytesOf(PuzzleFiles::lastGamePath()),
             "\xEF\xBB\xBF" + (file + "\r\n5\r\n").toUtf8());
    if (olderFile) {
        QFile older(PuzzleFiles::lastGamePath());
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write(toCodePage(file + "\r\n5\r\n"));
    }

    Session next({}, s.home());
    next.files.openPuzzleFile({});
    QCOMPARE(next.doc.puzzleFilePath, file);
    QCOMPARE(next.pairs(), kAnimals);
    QVERIFY(next.dialogs.messages.isEmpty());
}

// The lines of the teacher's file, one item a line, with blank lines between some.
void FileCommandsTest::importNamesEveryLineItDoesNotUse() {
    Session s;
    s.import(s.path("Pets.txt"), "cat\na pet\n\n\ndog\nbarks\n\nowl\n\nfox\nsly animal\n");
    QCOMPARE(s.pairs(), (QStringList{"CAT", "a pet", "DOG", "barks", "SLYANIMAL", "---"}));
    QCOMPARE(s.dialogs.messages.size(), 1);
    const QString said = s.dialogs.messages[0].text;
    for (const char* named : {"Lines 3 and 4 are empty.", "Line 7 (empty): A word cannot be empty.",
                              "Its clue, line 8 (owl), was left out with it.", "Line 9 (empty)",
                              "Its clue, line 10 (fox), was left out with it.",
                              "From line 7 on, words may have been read as clues",
                              "Line 11 (sly animal): the file ends after this word."})
        QVERIFY2(said.contains(named), qPrintable(named + QString(" | ") + said));
}

void FileCommandsTest::importThatKeepsNoWordLeavesTheList_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("why");
    QTest::addRow("empty file") << QByteArray() << "the file holds no text.";
    QTest::addRow("only empty lines") << QByteArray("\r\n\r\n  \r\n") << "the file holds no text.";
    QTest::addRow("every word refused") << QByteArray("x-ray\r\nbones\r\n42\r\nanswer\r\n")
                                        << "none of its words can be used.\nLine 1 (x-ray): ";
}

// Nothing is replaced by nothing: the list on screen, its views and its state stay.
void FileCommandsTest::importThatKeepsNoWordLeavesTheList() {
    QFETCH(QByteArray, text);
    QFETCH(QString, why);
    Session s;
    s.import(s.path("empty.txt"), text);
    QCOMPARE(s.doc.list.wordCount, 0);
    QVERIFY(!s.form.menu.mnuViewCrossWord->isEnabled());
    QVERIFY(!s.form.menu.mnuViewWordSearch->isEnabled());
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY2(s.dialogs.messages[0].text.startsWith("Nothing was imported from " +
                                                   s.path("empty.txt") + ": " + why),
             qPrintable(s.dialogs.messages[0].text));
    QVERIFY(s.dialogs.messages[0].text.endsWith("The list on screen is unchanged."));

    typeAnimals(s);
    s.clearSeen();
    s.import(s.path("empty.txt"), text);
    QCOMPARE(s.pairs(), kAnimals);
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY(s.form.menu.mnuViewCrossWord->isEnabled());
    QCOMPARE(s.form.windowTitle(), QStringLiteral("Untitled - Quillory"));
}

void FileCommandsTest::utf8ImportNamesRefusedCharactersAsTyped() {
    Session s;
    s.import(s.path("utf8.txt"), "\xEF\xBB\xBF"
                                 "cafe\r\nwhere coffee is served\r\ncr\xC3\xA8me\r\nrich\r\n"
                                 "tea\r\ncaf\xC3\xA9 au lait\r\n");
    QCOMPARE(s.pairs(), (QStringList{"CAFE", "where coffee is served", "TEA",
                                     QString::fromUtf8("café au lait")}));
    QCOMPARE(s.dialogs.messages.size(), 1);
    QVERIFY2(s.dialogs.messages[0].text.contains(QString::fromUtf8("Line 3 (crème): A word may "
                                                                   "hold only the letters A to "
                                                                   "Z: \"è\"")),
             qPrintable(s.dialogs.messages[0].text));
}

// The program's own export is a list it can import again, and it says where it went.
void FileCommandsTest::exportImportsBackAndSaysWhere() {
    Session s;
    s.import(s.path("Mixed.txt"), "cat\r\na pet\r\nowl\r\n\r\ndeja vu\r\n"
                                  "Cr\xe8me br\xfbl\xe9\x65\r\nword\r\nClue: a colon\r\n");
    const QStringList before = s.pairs();
    QCOMPARE(before, (QStringList{"CAT", "a pet", "OWL", "---", "DEJAVU",
                                  QString::fromUtf8("Crème brûlée"), "WORD", "Clue: a colon"}));
    s.clearSeen();
    s.files.exportWordList();
    const QString exported = puzzleFolder() + "/puzzlelist.txt";
    QCOMPARE(s.dialogs.messageTexts(), QStringList{"The word list was written to " + exported});
    QCOMPARE(s.dialogs.messages[0].icon, MessageIcon::Information);

    s.editor.newList();
    s.clearSeen();
    s.dialogs.fileNames.push_back(exported);
    s.files.onImportTriggered();
    QCOMPARE(s.pairs(), before);
    QVERIFY2(s.dialogs.messages.isEmpty(), qPrintable(s.dialogs.messageTexts().join(" | ")));
    QCOMPARE(s.form.windowTitle(), QStringLiteral("puzzlelist - Imported File - Quillory"));
}

void FileCommandsTest::fileThatIsNoListIsRefusedAtOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("openReason");   // %1: the file
    QTest::addColumn<QString>("importReason"); // %1: the file
    const QString notRegular = QStringLiteral("%1 is not a regular file");
    QTest::addRow("named pipe") << "fifo" << notRegular << notRegular;
    QTest::addRow("endless device") << "device" << notRegular << notRegular;
    QTest::addRow("folder") << "folder" << notRegular << notRegular;
    QTest::addRow("60 MB") << "oversize"
                           << "The file %1 is larger than 1 MiB, too large to be read"
                           << "The file %1 is larger than 4 MiB, too large to be read";
}

// A named pipe would wait for a writer for ever, a device never ends and a huge file would
// fill the memory: none is read, whether named at start-up, by the last-game file, in Open
// or in Import. Each is refused at once with the reason, and the list on screen stays.
void FileCommandsTest::fileThatIsNoListIsRefusedAtOnce() {
    QFETCH(QString, kind);
    QFETCH(QString, openReason);
    QFETCH(QString, importReason);
    Session s;
    const QString path = s.path("list.qyl");
    const auto makeHostile = [&kind](const QString& at) {
        const QByteArray native = QFile::encodeName(at);
        if (kind == "fifo")
            return mkfifo(native.constData(), 0600) == 0;
        if (kind == "device")
            return symlink("/dev/zero", native.constData()) == 0;
        if (kind == "folder")
            return QDir().mkpath(at);
        QFile big(at);
        return big.open(QIODevice::WriteOnly) && big.resize(60 * 1024 * 1024);
    };
    QVERIFY(makeHostile(path));
    const testing::CallDeadline deadline("a file command");

    s.clearSeen();
    s.files.openPuzzleFile(path);
    QCOMPARE(s.dialogs.messageTexts(), QStringList{openReason.arg(path) + "."});
    QVERIFY(s.doc.editing);
    QVERIFY(s.doc.puzzleFilePath.isEmpty());

    QDir().mkpath(userCacheFolder());
    QVERIFY(makeHostile(PuzzleFiles::lastGamePath()));
    s.clearSeen();
    s.files.openPuzzleFile({});
    const QString lastGameReason = kind == "oversize"
                                       ? "The file %1 is larger than 64 KiB, too large to be read."
                                       : "%1 is not a regular file.";
    QCOMPARE(
        s.dialogs.messageTexts(),
        QStringList{"Path/File access error: " + lastGameReason.arg(PuzzleFiles::lastGamePath())});
    QVERIFY(s.doc.editing);

    typeAnimals(s);
    s.saveAs(s.path("a.qyl"));
    s.add("DEER", "Has antlers");
    const QStringList typed = s.pairs();
    s.clearSeen();
    s.open(path);
    QCOMPARE(s.dialogs.messageTexts(),
             QStringList{openReason.arg(path) + ".\n\nThe list on screen is unchanged."});
    QCOMPARE(s.pairs(), typed);
    QCOMPARE(s.doc.puzzleFilePath, s.path("a.qyl"));
    QVERIFY(s.doc.isModified());

    s.clearSeen();
    s.dialogs.fileNames.push_back(path);
    s.files.onImportTriggered();
    QCOMPARE(s.dialogs.messageTexts(),
             QStringList{'(' + importReason.arg(path) + ") improper file format!"});
    QCOMPARE(s.pairs(), typed);
}

// "Password " with nothing after it: no password was set, so the list is open.
void FileCommandsTest::listStoredWithoutPasswordIsOpen() {
    Session s;
    QString key;
    const QString words = encipherText("KANGAROO", key) + "\r\n" + encipherText("It hops", key);
    Session::writeBytes(s.path("n.qyl"), toCodePage("Password \r\n" + words + "\r\n"));
    s.open(s.path("n.qyl"));
    QCOMPARE(s.doc.list.wordCount, 1);
    s.clearSeen();
    QVERIFY(s.files.listUnlocked());
    s.editor.onEditListTriggered();
    QVERIFY(s.doc.editing);
    QVERIFY(s.dialogs.messages.isEmpty());
    QVERIFY(s.dialogs.prompts.isEmpty());
}

void FileCommandsTest::documentedFileOpens_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addRow("as documented") << QByteArray() << QByteArray();
    QTest::addRow("UTF-8 mark before Password") << QByteArray("\xEF\xBB\xBF") << QByteArray();
    QTest::addRow("empty line at the end") << QByteArray() << QByteArray("\r\n");
    QTest::addRow("empty lines and lone LFs at the end") << QByteArray() << QByteArray("\n\n\n");
}

// A file made by another program from the format description opens as the list it holds,
// unlocked when its password is the master value; what a text editor adds around it does
// not lock the teacher out.
void FileCommandsTest::documentedFileOpens() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QList<QByteArray> pairs{"VOLCANO",      "It erupts", "GLACIER",
                                  "River of ice", "DELTA",     "Cr\xe8me of the river mouth",
                                  "FJORD",        "---"};
    QByteArray bytes = before + "Password " + documentedCipher("MOSSGLADE") + "\r\n";
    for (const QByteArray& text : pairs)
        bytes += documentedCipher(text) + "\r\n";
    Session s;
    Session::writeBytes(s.path("Geography.qyl"), bytes + after);
    s.clearSeen();
    s.open(s.path("Geography.qyl"));
    QVERIFY2(s.dialogs.messages.isEmpty(), qPrintable(s.dialogs.messageTexts().join(" | ")));
    QStringList expected;
    for (const QByteArray& text : pairs)
        expected << fromCodePage(text);
    QCOMPARE(s.pairs(), expected);
    QVERIFY(s.files.listUnlocked());
    s.editor.onEditListTriggered();
    QVERIFY(s.doc.editing);
    QVERIFY(s.dialogs.prompts.isEmpty());
}

QTEST_MAIN(FileCommandsTest)
#include "tst_filecommands.moc"
