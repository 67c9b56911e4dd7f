#include "shell/ui/WindowActivation.h"

#include <QTest>

using namespace quillory;

class WindowActivationTest : public QObject {
    Q_OBJECT

private slots:
    // The fallback is far beyond the test's time limit: only the activation can run it.
    void waitsForActivationAndRunsOnce() {
        QWidget window;
        int runs = 0;
        runOnceActive(&window, 3'600'000, [&] { ++runs; });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(runs, 1);
        // Its waiter is gone, and the fallback with it: it cannot run a second time.
        QTRY_VERIFY(!window.findChild<QObject*>("activationWaiter"));
        QCOMPARE(runs, 1);
    }

    void runsAfterTheFallbackWhenNeverActivated() {
        QWidget window;
        int runs = 0;
        runOnceActive(&window, 100, [&] { ++runs; });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 2000);
    }

    void closingADialogHandsTheKeyboardBackToItsOwner() {
        QWidget owner;
        owner.show();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!owner.isActiveWindow());
        { const OwnerReactivation reactivation(&owner); }
        QVERIFY(QTest::qWaitForWindowActive(&owner));
    }
};

QTEST_MAIN(WindowActivationTest)
#include "tst_windowactivation.moc"
