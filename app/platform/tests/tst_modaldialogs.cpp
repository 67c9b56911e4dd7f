// The grid's keys rest while any modal dialog is open and come back once it closes, with
// no caller doing anything about it.
#include "platform/ModalDialogs.h"

#include <QTest>

#include <stdexcept>

using namespace quillory;

namespace {

// Notes whether the grid's keys acted while each dialog was up; a dialog can be made to
// fail, or to open another from inside itself.
class WatchingDialogs : public ModalDialogs {
public:
    QList<bool> activeWhileOpen;
    bool fail = false;
    std::function<void()> inside;

    void setFocus(const QObject&) override {}
    bool openWithDesktop(const QUrl&) override { return true; }

protected:
    MessageAnswer showMessageBox(const QString&, MessageButtons, MessageIcon,
                                 const QString&) override {
        seen();
        return MessageAnswer::Ok;
    }
    std::optional<QString> showInputBox(const QString&, const QString&, const QString&,
                                        bool) override {
        seen();
        return QString();
    }
    std::optional<QString> showOpenFileDialog(const FileDialogRequest&) override {
        seen();
        return std::nullopt;
    }
    std::optional<QString> showSaveFileDialog(const FileDialogRequest&) override {
        seen();
        return std::nullopt;
    }
    std::optional<PrintChoice> showPrintDialog(const PrintRequest&) override {
        seen();
        return std::nullopt;
    }
    void showPrintPreview(const QString&, const std::function<void(QPrinter&)>&) override {
        seen();
    }
    void showAboutBox(const QString&, const QString&, const QString&,
                      const std::function<void()>&) override {
        seen();
    }

private:
    void seen() {
        activeWhileOpen.append(keyHook().active());
        if (inside)
            std::exchange(inside, {})();
        if (fail)
            throw std::runtime_error("the dialog could not be shown");
    }
};

using Open = std::function<void(ModalDialogs&)>;

} // namespace

Q_DECLARE_METATYPE(Open)

class ModalDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void everyDialogRestsTheGridKeys_data();
    void everyDialogRestsTheGridKeys();
    void keysComeBackOnlyToAFocusedGridWithNoMenu();
    void aDialogInsideAnotherKeepsThemResting();
};

void ModalDialogsTest::everyDialogRestsTheGridKeys_data() {
    QTest::addColumn<Open>("open");
    QTest::addColumn<bool>("fails");
    const QList<std::pair<const char*, Open>> dialogs{
        {"message box", [](ModalDialogs& d) { d.messageBox({}, MessageButtons::Ok, {}); }},
        {"input box", [](ModalDialogs& d) { d.inputBox({}, {}, {}, true); }},
        {"open file", [](ModalDialogs& d) { d.openFileName({}); }},
        {"save file", [](ModalDialogs& d) { d.saveFileName({}); }},
        {"print", [](ModalDialogs& d) { d.printDialog({}); }},
        {"print preview", [](ModalDialogs& d) { d.printPreview({}, {}); }},
        {"about box", [](ModalDialogs& d) { d.aboutBox({}, {}, {}, [] {}); }},
    };
    for (const auto& [name, open] : dialogs) {
        QTest::addRow("%s", name) << open << false;
        QTest::addRow("%s that fails", name) << open << true;
    }
}

void ModalDialogsTest::everyDialogRestsTheGridKeys() {
    QFETCH(Open, open);
    QFETCH(bool, fails);
    WatchingDialogs dialogs;
    dialogs.keyHook().setGridFocused(true);
    dialogs.fail = fails;
    try {
        open(dialogs);
        QVERIFY(!fails);
    } catch (const std::runtime_error&) {
        QVERIFY(fails);
    }
    QCOMPARE(dialogs.activeWhileOpen, QList<bool>{false});
    QVERIFY(dialogs.keyHook().active());
}

// The focus may leave the grid while a dialog is open, or a menu be open when it closes:
// the keys then stay resting.
void ModalDialogsTest::keysComeBackOnlyToAFocusedGridWithNoMenu() {
    WatchingDialogs dialogs;
    KeyHook& hook = dialogs.keyHook();
    QVERIFY(!hook.active()); // before the grid ever had the focus
    hook.setGridFocused(true);
    dialogs.inside = [&hook] { hook.setGridFocused(false); };
    dialogs.messageBox({}, MessageButtons::Ok, {});
    QVERIFY(!hook.active());
    hook.setGridFocused(true);
    hook.setMenuOpen(true);
    dialogs.messageBox({}, MessageButtons::Ok, {});
    QVERIFY(!hook.active());
    hook.setMenuOpen(false);
    QVERIFY(hook.active());
}

void ModalDialogsTest::aDialogInsideAnotherKeepsThemResting() {
    WatchingDialogs dialogs;
    dialogs.keyHook().setGridFocused(true);
    bool activeBetween = true;
    dialogs.inside = [&dialogs, &activeBetween] {
        dialogs.messageBox({}, MessageButtons::Ok, {});
        activeBetween = dialogs.keyHook().active();
    };
    dialogs.aboutBox({}, {}, {}, [] {});
    QCOMPARE(dialogs.activeWhileOpen, (QList<bool>{false, false}));
    QVERIFY(!activeBetween);
    QVERIFY(dialogs.keyHook().active());
}

QTEST_GUILESS_MAIN(ModalDialogsTest)
#include "tst_modaldialogs.moc"
