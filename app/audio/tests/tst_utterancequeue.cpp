/*
 * Checks which texts a queue hands to a speech engine, and in what order, without an engine. A
 * row's steps are turned into calls on the queue: new texts from the program, and reports of
 * beginning, ending or failing as an engine would send them. The queue passes on what is to be
 * said through a callback, which collects it for comparison with the expected list. No time
 * passes, so even the overdue report is just a step.
 */
#include "audio/UtteranceQueue.h"

#include <QTest>

using namespace quillory;

// Each row plays what the program and the engine do, step by step, and lists what the
// engine was given to say. Steps: "new X" (a text that interrupts), "then X" (a text that
// follows), "begins", "ends", "overdue", "fails", "clear".
class UtteranceQueueTest : public QObject {
    Q_OBJECT
private slots:
    void textsAreSaidInTurn_data();
    void textsAreSaidInTurn();
};

void UtteranceQueueTest::textsAreSaidInTurn_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("said");
    QTest::addRow("a text that follows waits for the one being said to end")
        << QStringList{"new view", "then category", "begins"} << QStringList{"view"};
    QTest::addRow("and is said once it has ended")
        << QStringList{"new view", "then category", "begins", "ends"}
        << QStringList{"view", "category"};
    // With nothing being said there is no end to wait for, so the text is handed over although it
    // does not interrupt.
    QTest::addRow("to a quiet engine at once")
        << QStringList{"new clue", "begins", "ends", "then 3 letters"}
        << QStringList{"clue", "3 letters"};
    QTest::addRow("several in the order said")
        << QStringList{"new a", "then b", "then c", "begins", "ends", "begins", "ends"}
        << QStringList{"a", "b", "c"};
    // "3 letters" was waiting behind "clue" and goes with it, so the last "ends" finds nothing
    // left to say.
    QTest::addRow("a new key's text drops those waiting")
        << QStringList{"new clue", "then 3 letters", "begins", "new next square", "begins", "ends"}
        << QStringList{"clue", "next square"};
    // The single "ends" belongs to "old", which was cut off. "fresh" has not begun yet, so "more"
    // must go on waiting; released here, it would cut "fresh" off.
    QTest::addRow("the end of the text cut off does not release the next")
        << QStringList{"new old", "begins", "new fresh", "then more", "ends"}
        << QStringList{"old", "fresh"};
    // The same steps carried on: after "fresh" has begun, the second "ends" is its own and
    // releases "more".
    QTest::addRow("only the end of the text said does")
        << QStringList{"new old", "begins", "new fresh", "then more", "ends", "begins", "ends"}
        << QStringList{"old", "fresh", "more"};
    QTest::addRow("a text that never begins is given up")
        << QStringList{"new lost", "then next", "overdue"} << QStringList{"lost", "next"};
    // Once the engine has reported a beginning, the overdue report must change nothing, however
    // long the text takes.
    QTest::addRow("a text that began is not overdue")
        << QStringList{"new long", "then next", "begins", "overdue"} << QStringList{"long"};
    QTest::addRow("a text the engine cannot read is given up")
        << QStringList{"new bad", "then next", "fails"} << QStringList{"bad", "next"};
    QTest::addRow("stopping drops those waiting")
        << QStringList{"new a", "then b", "begins", "clear", "ends"} << QStringList{"a"};
    // No "ends" arrives for "a", yet "c" is not held back: clear() also forgets the text being
    // said.
    QTest::addRow("after stopping, a text that follows is said at once")
        << QStringList{"new a", "then b", "begins", "clear", "then c"} << QStringList{"a", "c"};
}

void UtteranceQueueTest::textsAreSaidInTurn() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, said);
    QStringList given;
    UtteranceQueue queue([&given](const QString& text) { given.append(text); });
    for (const QString& step : steps) {
        const QString word = step.section(u' ', 0, 0);
        // Takes everything after the first space, so "new next square" gives "next square". Steps
        // of one word give an empty text, which their branches do not use.
        const QString text = step.section(u' ', 1);
        if (word == QLatin1String("new"))
            queue.speak(text, true);
        else if (word == QLatin1String("then"))
            queue.speak(text, false);
        else if (word == QLatin1String("begins"))
            queue.begun();
        else if (word == QLatin1String("ends"))
            queue.ended();
        else if (word == QLatin1String("overdue"))
            queue.startOverdue();
        else if (word == QLatin1String("fails"))
            queue.failed();
        else if (word == QLatin1String("clear"))
            queue.clear();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    QCOMPARE(given, said);
}

QTEST_GUILESS_MAIN(UtteranceQueueTest)
#include "tst_utterancequeue.moc"
