// Writes a puzzle file from word and clue pairs given on the command line, for the tests
// that start the whole program on a list of their own:
//   make_puzzle_file OUT.qyl WORD CLUE [WORD CLUE ...]
#include "files/PuzzleFile.h"
#include "platform/Cipher.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace quillory;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4 || args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: make_puzzle_file OUT.qyl WORD CLUE [WORD CLUE ...]\n");
        return 2;
    }
    WordList list;
    for (int i = 2; i + 1 < args.size() && list.wordCount < kListCapacity; i += 2) {
        list.words[list.wordCount] = args[i];
        list.clues[list.wordCount] = args[i + 1];
        ++list.wordCount;
    }
    QFile file(args[1]);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    // The master password: an unlocked list, as a new list is.
    QString key;
    const QString password = encipherText(QStringLiteral("MOSSGLADE"), key);
    return writePuzzleFile(file, list, password, kDefaultCipherKey).status ==
                   PuzzleFileWrite::Status::Ok
               ? 0
               : 1;
}
