// The sample lists installed with the program: each opens from its menu command with every
// word and clue of its source text, and lays out as a whole puzzle.
#include "editor/WordListEditor.h"
#include "files/PuzzleFiles.h"
#include "files/SampleLists.h"
#include "files/TextImport.h"
#include "platform/AppPaths.h"
#include "testing/RecordingBuildServices.h"
#include "testing/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

const QStringList kSampleNames{"Animals", "Body", "Countries", "Food", "Space", "Weather"};

struct Session {
    Session()
        : settings(home.filePath("settings.reg")), driver(doc, shown, form, dialogs),
          files(doc, form, dialogs, settings, driver, build, audio),
          editor(doc, shown, form, dialogs, driver, build, files, audio) {
        qputenv("HOME", home.path().toLocal8Bit());
        build.listenTo(driver);
        editor.follow(files);
        editor.newList();
        dialogs.messages.clear();
        build.calls.clear();
    }

    QTemporaryDir home;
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

WordList sourceList(const QString& name) {
    QFile file(QStringLiteral(QUILLORY_SAMPLE_SOURCES) + u'/' + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readTextImport(file).list;
}

} // namespace

class SampleListsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everySampleIsInstalled();
    void opensWithAllItsWords_data();
    void opensWithAllItsWords();
    void aMissingSampleIsReported();
};

void SampleListsTest::initTestCase() {
    qputenv("QUILLORY_DATA_DIR", QUILLORY_DATA_BUILD_DIR);
}

void SampleListsTest::everySampleIsInstalled() {
    QStringList captions;
    for (const SampleList& sample : sampleLists(sampleFolder()))
        captions << sample.caption;
    QCOMPARE(captions, kSampleNames);
}

void SampleListsTest::opensWithAllItsWords_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : kSampleNames)
        QTest::addRow("%s", qPrintable(name)) << name;
}

void SampleListsTest::opensWithAllItsWords() {
    QFETCH(QString, name);
    const WordList expected = sourceList(name);
    QVERIFY(expected.wordCount >= 12 && expected.wordCount <= 20);
    Session session;
    session.files.openSampleList(sampleFolder() + u'/' + name + QStringLiteral(".qyl"));
    QCOMPARE(session.dialogs.messageTexts(), QStringList());
    QCOMPARE(session.doc.category(), name);
    QCOMPARE(session.doc.list.wordCount, expected.wordCount);
    for (int i = 0; i < expected.wordCount; ++i) {
        QCOMPARE(session.doc.list.words[i], expected.words[i]);
        QCOMPARE(session.doc.list.clues[i], expected.clues[i]);
    }
    QVERIFY(session.files.listUnlocked());
    QCOMPARE(session.build.calls.value(0), QStringLiteral("CrosswordGen"));
    // Every word fits into the grid, so the student can find them all.
    QCOMPARE(session.doc.puzzle.generatedWordCount, expected.wordCount);
}

void SampleListsTest::aMissingSampleIsReported() {
    Session session;
    session.editor.newList();
    session.files.openSampleList(QDir(session.home.path()).filePath("Gone.qyl"));
    QCOMPARE(session.dialogs.messages.size(), 1);
    QVERIFY(session.dialogs.messages[0].text.contains("Gone.qyl is not installed"));
    QCOMPARE(session.doc.list.wordCount, 0);
}

QTEST_MAIN(SampleListsTest)
#include "tst_samplelists.moc"
