/*
 * Checks where the main form's controls stand, in twips, and how large their fonts are after
 * start-up scaling, window resizes, squeezing to the usable height and enlargement steps.
 * scaleAtStartup must run first: it notes the form's size in a WindowScale, and later rescaling is
 * measured against that note. fitFormToWindow acts only while the puzzle's gridSized flag is set.
 * Its first pass just centres things, and a later one rescales and clears the flag. Most resize
 * tests start from TrimmedForm, which is set up ready for that first pass.
 */
#include "audio/testing/FakeSpeech.h"
#include "shell/Enlargement.h"
#include "shell/ScreenScaling.h"
#include "testing/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

namespace {

// One control's name, place and font size, copied so that a snapshot keeps its values while the
// form goes on changing.
struct Placed {
    QString name;
    QRectF twips;
    qreal font;
};

QList<Placed> snapshot(MainFormModel& form) {
    QList<Placed> all;
    for (ControlState* control : form.placedControls())
        all.append({control->objectName(), control->geometry(), control->fontSize()});
    return all;
}

// Allows 0.01 twip for rounding in the scale factors. A failed QVERIFY2 leaves only this helper,
// so the calling test records the failure and carries on.
void compareRect(const QRectF& actual, const QRectF& expected) {
    QVERIFY2(std::abs(actual.left() - expected.left()) < 0.01 &&
                 std::abs(actual.top() - expected.top()) < 0.01 &&
                 std::abs(actual.width() - expected.width()) < 0.01 &&
                 std::abs(actual.height() - expected.height()) < 0.01,
             qPrintable(QStringLiteral("got %1,%2 %3x%4, expected %5,%6 %7x%8")
                            .arg(actual.left())
                            .arg(actual.top())
                            .arg(actual.width())
                            .arg(actual.height())
                            .arg(expected.left())
                            .arg(expected.top())
                            .arg(expected.width())
                            .arg(expected.height())));
}

// A form laid out for a 1280 by 1024 screen with a trimmed 10-column grid of 1000-twip
// cells under a heading 3000 twips wide.
struct TrimmedForm {
    MainFormModel form;
    PuzzleDocument doc;
    WindowScale scale;

    TrimmedForm() {
        // 1280 px at 15 twips each are the 19200 twips set as the scale width below. Against 640
        // by 480 the form grows 2 times in width and 1024 / 480 = 2.1333 times in height.
        scaleAtStartup(form, scale, ScreenMetrics{1280, 1024, 15, 15});
        form.setScaleWidth(19200);
        form.lblTitle.setGeometry(QRectF(240, 0, 3000, 700));
        // The width of the visible columns, which the centring uses, and the flag without which
        // fitFormToWindow would leave the form alone.
        doc.puzzle.gridWidth = 4000;
        doc.puzzle.gridSized = true;
    }
};

} // namespace

class ScreenScalingTest : public QObject {
    Q_OBJECT
private slots:
    void designScreenLeavesEveryControlAsDesigned();
    void largerScreenScalesPlacesSizesAndFonts();
    void resizeWithoutATrimmedGridChangesNothing();
    void firstTrimCentresWithoutRescaling();
    void narrowGridIsCentredOnItsOwnWidth();
    void nextResizeRescalesByTheWindowsChange();
    void controlsAreSqueezedToTheUsableHeight();
    void enlargementStepsAreKeptAndAnswered();
};

void ScreenScalingTest::designScreenLeavesEveryControlAsDesigned() {
    MainFormModel designed;
    MainFormModel form;
    WindowScale scale;
    // 640 by 480 is the size the form was designed for, so both factors are 1 and the fonts can be
    // compared exactly.
    scaleAtStartup(form, scale, ScreenMetrics{640, 480, 15, 15});
    const QList<Placed> before = snapshot(designed);
    const QList<Placed> after = snapshot(form);
    for (int i = 0; i < before.size(); ++i) {
        QCOMPARE(after[i].name, before[i].name);
        compareRect(after[i].twips, before[i].twips);
        QCOMPARE(after[i].font, before[i].font);
    }
    compareRect(form.formGeometry(), QRectF(0, 0, 9480, 6510));
    QCOMPARE(scale.formWidth, 9480);
    QCOMPARE(scale.formHeight, 6510);
    QCOMPARE(scale.screenWidthPx, 640);
    // Start-up does not count as a resize: this pair of flags is what makes the next
    // fitFormToWindow a first pass.
    QVERIFY(scale.firstScaling);
    QVERIFY(!scale.resizeSeen);
}

void ScreenScalingTest::largerScreenScalesPlacesSizesAndFonts() {
    MainFormModel form;
    WindowScale scale;
    scaleAtStartup(form, scale, ScreenMetrics{1280, 1024, 15, 15});
    const double y = 1024.0 / 480;
    compareRect(form.cmdAdd.geometry(), QRectF(2 * 2640, y * 1920, 2 * 1215, y * 480));
    // Fonts have one size for both directions and take the mean of the two factors: (2 + 2.1333) /
    // 2 = 2.0667, so 13.5 becomes 27.9.
    QCOMPARE(form.cmdAdd.fontSize(), 13.5 * (2 + y) / 2);
    QVERIFY(std::abs(form.cmdAdd.fontSize() / 13.5 - 2.0667) < 0.0001);
    // What is typed is as large as the label over it.
    QCOMPARE(form.txtWords.fontSize(), form.lblEnterWord.fontSize());
    QCOMPARE(form.sbStatusBar.fontSize(), 13.5 * (2 + y) / 2);
    // A combo box keeps the height its font gives it.
    compareRect(form.cboWordList.geometry(), QRectF(0, 0, 2 * 9135, 480));
    compareRect(form.formGeometry(), QRectF(0, 0, 2 * 9480, y * 6510));
    QCOMPARE(scale.formWidth, 18960);
    // 6510 * 1024 / 480 = 13888, the height that nextResizeRescalesByTheWindowsChange passes in as
    // an unchanged window.
    QCOMPARE(scale.formHeight, qRound(y * 6510));
}

void ScreenScalingTest::resizeWithoutATrimmedGridChangesNothing() {
    TrimmedForm t;
    t.doc.puzzle.gridSized = false;
    const QList<Placed> before = snapshot(t.form);
    // The size differs from the recorded 18960 by 13888, so only the cleared gridSized flag keeps
    // the layout still.
    fitFormToWindow(t.form, t.doc, t.scale, QSizeF(12000, 9000));
    const QList<Placed> after = snapshot(t.form);
    for (int i = 0; i < before.size(); ++i) {
        compareRect(after[i].twips, before[i].twips);
        QCOMPARE(after[i].font, before[i].font);
    }
    QVERIFY(!t.scale.resizeSeen);
    QVERIFY(t.scale.firstScaling);
}

// The grid control (16590 twips) is wider than its visible columns (4000), so the heading
// sits right of the centre and the columns left of it.
void ScreenScalingTest::firstTrimCentresWithoutRescaling() {
    TrimmedForm t;
    const qreal gridControlWidth = t.form.gridControl.geometry().width();
    const qreal font = t.form.cmdAdd.fontSize();
    fitFormToWindow(t.form, t.doc, t.scale, QSizeF(19200, 15360));
    // 16200 / 1.75 is about 9257, where true centring would give 8100; for the columns, 15200 /
    // 2.25 is about 6756 instead of 7600.
    QCOMPARE(t.form.lblTitle.geometry().left(), (19200 - 3000) / 1.75);
    QCOMPARE(t.form.gridControl.geometry().left(), (19200 - 4000) / 2.25);
    QCOMPARE(t.form.gridControl.geometry().width(), gridControlWidth);
    QCOMPARE(t.form.PicControls.geometry().left(), (19200 - 2 * 9135) / 2.0);
    // The window is larger than the recorded form, yet the first pass only moves things and keeps
    // sizes and fonts.
    QCOMPARE(t.form.cmdAdd.fontSize(), font);
    QVERIFY(t.scale.resizeSeen);
    // Still set, so the next resize is acted on; resizeSeen now marks that the first pass is over.
    QVERIFY(t.doc.puzzle.gridSized);
    QVERIFY(t.scale.firstScaling);
}

void ScreenScalingTest::narrowGridIsCentredOnItsOwnWidth() {
    TrimmedForm t;
    QRectF grid = t.form.gridControl.geometry();
    // Narrower than the 4000 of visible columns, so the control's own width is used and both
    // divisors become 2: (19200 - 3000) / 2 = 8100.
    grid.setWidth(3000);
    t.form.gridControl.setGeometry(grid);
    fitFormToWindow(t.form, t.doc, t.scale, QSizeF(19200, 15360));
    QCOMPARE(t.form.lblTitle.geometry().left(), (19200 - 3000) / 2.0);
    QCOMPARE(t.form.gridControl.geometry().left(), (19200 - 3000) / 2.0);
}

void ScreenScalingTest::nextResizeRescalesByTheWindowsChange() {
    TrimmedForm t;
    // The first pass, at the recorded size. It uses up the centring step, so that the next call is
    // the one that rescales.
    fitFormToWindow(t.form, t.doc, t.scale, QSizeF(18960, 13888));
    const QRectF button = t.form.cmdAdd.geometry();
    const qreal font = t.form.cmdAdd.fontSize();
    const QRectF window = t.form.formGeometry();
    // The window is made half as wide and as high as at the last scaling.
    fitFormToWindow(t.form, t.doc, t.scale,
                    QSizeF(t.scale.formWidth / 2.0, t.scale.formHeight / 2.0));
    compareRect(t.form.cmdAdd.geometry(), QRectF(button.left() / 2, button.top() / 2,
                                                 button.width() / 2, button.height() / 2));
    // Both factors are 0.5, and so is their mean.
    QCOMPARE(t.form.cmdAdd.fontSize(), font / 2);
    // Rescaling changes the controls and the recorded size, not the form's own geometry.
    compareRect(t.form.formGeometry(), window);
    QCOMPARE(t.scale.formWidth, 9480);
    QVERIFY(!t.scale.firstScaling);
    // The rescaling pass clears the flag, which is why it is set again by hand before the next
    // pass.
    QVERIFY(!t.doc.puzzle.gridSized);

    // The real pass keeps the controls within the client area after it rescaled.
    t.doc.puzzle.gridSized = true;
    // The window grows to 6944 * 1.2 = 8332.8 twips in height, but only 7000 are usable, so the
    // panel has to end there. The recorded width follows the window to 10428.
    layoutPass(t.form, t.doc, t.scale, QSizeF(t.scale.formWidth * 1.1, t.scale.formHeight * 1.2),
               7000, 1.0);
    QCOMPARE(t.form.PicControls.geometry().bottom(), 7000.0);
    QCOMPARE(t.scale.formWidth, qRound(9480 * 1.1));

    // Until the next trim, size changes leave the layout alone.
    const QRectF after = t.form.cmdAdd.geometry();
    fitFormToWindow(t.form, t.doc, t.scale, QSizeF(30000, 20000));
    compareRect(t.form.cmdAdd.geometry(), after);
}

void ScreenScalingTest::controlsAreSqueezedToTheUsableHeight() {
    MainFormModel form;
    WindowScale scale;
    scaleAtStartup(form, scale, ScreenMetrics{1920, 1080, 15, 15});
    const QRectF panel = form.PicControls.geometry();
    // 1080 / 480 = 2.25 puts the bottom at 14883.75: inside the 15000 tried first, past the 13000
    // tried next.
    QCOMPARE(panel.bottom(), 6615 * 2.25);
    // Room enough: nothing moves.
    fitControlsToHeight(form, scale, 15000);
    QCOMPARE(form.PicControls.geometry(), panel);
    // A status bar and a menu bar leave less room than the screen's height.
    fitControlsToHeight(form, scale, 13000);
    QCOMPARE(form.PicControls.geometry().bottom(), 13000.0);
    QCOMPARE(form.PicControls.geometry().width(), panel.width());
    // The recorded height must follow the squeeze, since the next rescale takes its factor from
    // it.
    QCOMPARE(scale.formHeight, qRound(form.formGeometry().height()));
}

void ScreenScalingTest::enlargementStepsAreKeptAndAnswered() {
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.reg")));
    MainFormModel form;
    testing::ScriptedDialogs dialogs;
    Announcer audio(dialogs);
    // Shared with the announcer, so the test can read what was spoken.
    auto speech = std::make_shared<testing::FakeSpeech>();
    speech->setSelfVoicing(true);
    audio.speech = speech;
    audio.selfVoicing = true;

    Enlargement enlargement(settings);
    QCOMPARE(enlargement.percent(), 100);
    const qreal font = form.cmdAdd.fontSize();
    QVERIFY(changeEnlargement(+1, enlargement, form, audio, dialogs));
    QCOMPARE(form.cmdAdd.fontSize(), font * 1.1);
    QCOMPARE(speech->spoken.last(), QStringLiteral("Everything is shown at 110 percent."));
    // A new object on the same store sees the step, so it was written at once and not kept only in
    // memory.
    QCOMPARE(Enlargement(settings).percent(), 110);

    // More steps than there are up to 300; the surplus ones must change nothing.
    for (int i = 0; i < 20; ++i)
        changeEnlargement(+1, enlargement, form, audio, dialogs);
    QCOMPARE(enlargement.percent(), 300);
    QCOMPARE(speech->spoken.last(), QStringLiteral("Everything is already as large as it can be."));
    QVERIFY(std::abs(form.cmdAdd.fontSize() - font * 3) < 0.001);

    // With self-voicing off the limit is told in a box a screen reader reads.
    audio.selfVoicing = false;
    // False tells the caller that the size did not change.
    QVERIFY(!changeEnlargement(+1, enlargement, form, audio, dialogs));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.last().text,
             QStringLiteral("Everything is already as large as it can be."));

    // A size edited by hand counts as the nearest step.
    settings.writeSetting(kSettingsKey, QStringLiteral("Enlargement"), 160, REG_DWORD);
    // 160 is not a step and lies nearest to 150. The stored value is read by a newly made object.
    QCOMPARE(Enlargement(settings).percent(), 150);
}

QTEST_MAIN(ScreenScalingTest)
#include "tst_screenscaling.moc"
