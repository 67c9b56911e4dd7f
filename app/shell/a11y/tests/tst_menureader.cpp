#include "audio/Announcer.h"
#include "audio/testing/FakeScreenReader.h"
#include "audio/testing/FakeSpeech.h"
#include "shell/a11y/MenuReader.h"
#include "testing/ScriptedDialogs.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace quillory;

class MenuReaderTest : public QObject {
    Q_OBJECT
private slots:
    void anItemIsReadWithItsStateAndShortcut_data();
    void anItemIsReadWithItsStateAndShortcut();
    void selfVoicingReadsTheMenusWhenNoScreenReaderDoes_data();
    void selfVoicingReadsTheMenusWhenNoScreenReaderDoes();
};

void MenuReaderTest::anItemIsReadWithItsStateAndShortcut_data() {
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("words");
    QTest::addRow("a command") << false << true << "F6"
                               << "Read Status Line, F6";
    QTest::addRow("no shortcut") << false << true << ""
                                 << "Read Status Line";
    QTest::addRow("checked") << true << true << "Ctrl+F12"
                             << "Read Status Line, checked, Ctrl+F12";
    QTest::addRow("unavailable") << false << false << "F6"
                                 << "Read Status Line, unavailable, F6";
}

void MenuReaderTest::anItemIsReadWithItsStateAndShortcut() {
    QFETCH(bool, checkable);
    QFETCH(bool, enabled);
    QFETCH(QString, shortcut);
    QFETCH(QString, words);
    QAction item(QStringLiteral("Read &Status Line"));
    item.setCheckable(checkable);
    item.setChecked(checkable);
    item.setEnabled(enabled);
    item.setShortcut(QKeySequence(shortcut));
    QCOMPARE(menuItemWords(item), words);
}

void MenuReaderTest::selfVoicingReadsTheMenusWhenNoScreenReaderDoes_data() {
    QTest::addColumn<bool>("selfVoicing");
    QTest::addColumn<bool>("readerListening");
    QTest::addColumn<bool>("heard");
    QTest::addRow("self-voicing, no screen reader") << true << false << true;
    QTest::addRow("self-voicing off") << false << false << false;
    QTest::addRow("a screen reader reads the menus itself") << true << true << false;
}

void MenuReaderTest::selfVoicingReadsTheMenusWhenNoScreenReaderDoes() {
    QFETCH(bool, selfVoicing);
    QFETCH(bool, readerListening);
    QFETCH(bool, heard);
    testing::ScriptedDialogs dialogs;
    Announcer audio(dialogs);
    auto speech = std::make_shared<testing::FakeSpeech>();
    auto reader = std::make_shared<testing::FakeScreenReader>();
    reader->isListening = readerListening;
    audio.speech = speech;
    audio.screenReader = reader;
    audio.selfVoicing = selfVoicing;
    speech->setSelfVoicing(selfVoicing);
    QMenu menu(QStringLiteral("&Hot Keys"));
    QAction* category = menu.addAction(QStringLiteral("Read &Current category"));
    category->setShortcut(QKeySequence(Qt::Key_F5));
    menu.addSeparator();
    QAction* status = menu.addAction(QStringLiteral("Read &Status Line"));
    status->setShortcut(QKeySequence(Qt::Key_F6));
    MenuReader::watch(&menu, audio);
    menu.popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Down);
    const QStringList expected{"Hot Keys menu", "Read Current category, F5",
                               "Read Status Line, F6"};
    QCOMPARE(speech->spoken, heard ? expected : QStringList{});
    QVERIFY(reader->told.isEmpty());
}

QTEST_MAIN(MenuReaderTest)
#include "tst_menureader.moc"
