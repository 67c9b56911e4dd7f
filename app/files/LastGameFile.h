#pragma once

#include <QIODevice>
#include <QString>

#include <optional>

namespace quillory {

// The last-game file names the puzzle file of the last run and the kind of puzzle it was
// shown as, so the next start reopens it in the same view.
inline const QString kLastGameFileName = QStringLiteral("lastwrenlygame.tmp");

struct LastGame {
    QString puzzleFilePath;
    qint16 puzzleKind = 0;
};

struct LastGameRead {
    enum class Status { Ok, Unreadable, BadKind };
    Status status = Status::Ok;
    LastGame game;
};

// A missing second line, or one that is not a whole number, is BadKind. What was written
// reads back exactly, for any path; a file of an older copy, in the code page, still reads.
LastGameRead readLastGame(QIODevice& device);
bool writeLastGame(QIODevice& device, const LastGame& game);

} // namespace quillory
