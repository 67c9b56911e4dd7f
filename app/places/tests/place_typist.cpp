// A student typing along a long row with a keeper writing the place, until the test kills
// it: "typed N" is printed once the Nth key is in the session.
//
// usage: place_typist FOLDER KEY_INTERVAL_MS WRITE_DELAY_MS
#include "PlaceFixture.h"
#include "places/PlaceKeeper.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace quillory;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: place_typist FOLDER KEY_INTERVAL_MS WRITE_DELAY_MS\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    PlaySession session(testing::longRow());
    PlaceKeeper keeper(session, testing::typistPuzzle(), keptGridOf(session.crossword()),
                       PlaceStore(folder), nullptr, std::atoi(argv[3]));
    int typed = 0;
    QTimer key;
    key.setInterval(std::atoi(argv[2]));
    // Round after round along the row, each in other letters, so that every key changes
    // the place.
    QObject::connect(&key, &QTimer::timeout, [&]() {
        const int length = int(testing::kLongRow.size());
        if (typed % length == 0)
            session.moveTo({0, 0});
        session.type(QChar(u'A' + (typed / length + typed % length) % 26));
        std::printf("typed %d\n", ++typed);
        std::fflush(stdout);
    });
    key.start();
    return app.exec();
}
