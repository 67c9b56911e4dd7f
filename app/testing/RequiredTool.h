#pragma once

#include <QTest>

// A test that needs a tool the machine may lack (a print server, poppler, a speech
// engine) skips where it is missing, and ctest reports the skip. Where every tool was
// installed for the run (QUILLORY_REQUIRE_TOOLS=1, as `./build.sh test` sets), a missing
// tool fails the test instead: a suite that silently checks nothing must not pass.
#define QUILLORY_SKIP_WITHOUT(reason)                                                              \
    do {                                                                                           \
        if (qEnvironmentVariableIntValue("QUILLORY_REQUIRE_TOOLS") == 1)                           \
            QFAIL(qPrintable(QStringLiteral("required on this machine, but ") + (reason)));        \
        QSKIP(qPrintable(QString(reason)));                                                        \
    } while (false)
