#include "export/TerminalPassword.h"

#include "platform/BoundedFileRead.h"

#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace quillory {
namespace {

// Echo stays off while the password is typed and comes back on every path.
class EchoOff {
public:
    EchoOff() {
        if (tcgetattr(STDIN_FILENO, &saved_) != 0)
            return;
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        active_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff() {
        if (active_)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios saved_{};
    bool active_ = false;
};

QString withoutLineEnd(QString line) {
    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

} // namespace

std::optional<QString> askPasswordOnTerminal(const QString& listName, QTextStream& err) {
    if (!isatty(STDIN_FILENO))
        return std::nullopt;
    err << "Password of the list " << listName << ": " << Qt::flush;
    std::string line;
    {
        const EchoOff quiet;
        if (!std::getline(std::cin, line))
            line.clear();
    }
    err << Qt::endl;
    return withoutLineEnd(QString::fromLocal8Bit(line.c_str()));
}

std::optional<QString> readPasswordFile(const QString& path, QString& why) {
    const BoundedRead read = readRegularFile(path, kMaxPasswordFileBytes);
    if (!read.ok()) {
        why = describeReadError(read.error, path, kMaxPasswordFileBytes);
        return std::nullopt;
    }
    const qsizetype end = read.bytes.indexOf('\n');
    return withoutLineEnd(QString::fromUtf8(end < 0 ? read.bytes : read.bytes.first(end)));
}

} // namespace quillory
