#include "PlayFixture.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The play tests, one class per routine group, run in one program. The program's own
// folder (the prompts) and the sound root are an empty folder of the test's own.
int main(int argc, char** argv) {
    QTemporaryDir data;
    qputenv("QUILLORY_DATA_DIR", data.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    int failures = 0;
    for (auto make :
         {&quillory::testing::makeGridPlayTest, &quillory::testing::makeWordMatchingTest,
          &quillory::testing::makeListPlayTest, &quillory::testing::makeHearEntryTest}) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
