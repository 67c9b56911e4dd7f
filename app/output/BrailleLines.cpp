#include "output/BrailleLines.h"

#include <cmath>

namespace quillory {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Where to cut a line that is too long: after the last blank within the width that comes
// after the first cell of text, or at the width itself.
qsizetype breakPoint(const QString& line, int width) {
    qsizetype start = 0;
    while (start < line.size() && line[start] == u' ')
        ++start;
    for (qsizetype i = std::min<qsizetype>(width, line.size() - 1); i > start; --i) {
        if (line[i] == u' ')
            return i;
    }
    return width;
}

} // namespace

int titleLead(int titleCells, int width) {
    const double middle = width / 2 + 1 - titleCells / 2.0;
    // The default rounding mode sends halves to the even neighbour.
    const int lead = static_cast<int>(std::nearbyint(middle)) - 1;
    return std::max(lead, 0);
}

QStringList wrapCells(const QString& line, int width, int runoverIndent) {
    QStringList lines;
    QString rest = line;
    while (rest.size() > width) {
        const qsizetype cut = breakPoint(rest, width);
        QString head = rest.left(cut);
        while (head.endsWith(u' '))
            head.chop(1);
        lines.append(head);
        QString tail = rest.mid(cut);
        while (tail.startsWith(u' '))
            tail.remove(0, 1);
        rest = QString(runoverIndent, u' ') + tail;
    }
    lines.append(rest);
    return lines;
}

QStringList twoColumnLines(const QStringList& left, const QStringList& right, int column,
                           int width) {
    QStringList lines;
    for (qsizetype i = 0; i < left.size(); ++i) {
        const QString& l = left[i];
        const QString r = right.value(i);
        if (l.size() >= column || column + r.size() > width)
            return {};
        lines.append(l + QString(column - l.size(), u' ') + r);
    }
    return lines;
}

BrailleWriter::BrailleWriter(int width, int linesPerPage, std::function<QString(int)> pageNumber)
    : width_(width), body_(std::max(linesPerPage - 1, 1)), pageNumber_(std::move(pageNumber)) {}

void BrailleWriter::print(const QString& text, int runoverIndent) {
    for (const QString& line : text.split(kLineEnd)) {
        for (const QString& cells : wrapCells(line, width_, runoverIndent))
            writeLine(cells);
    }
}

int BrailleWriter::linesNeeded(const QString& text) const {
    int lines = 0;
    for (const QString& line : text.split(kLineEnd))
        lines += static_cast<int>(wrapCells(line, width_).size());
    return lines;
}

void BrailleWriter::keepTogether(int lines) {
    if (lineOnPage_ > 0 && lineOnPage_ + lines > body_)
        newPagePending_ = true;
}

void BrailleWriter::writeLine(const QString& cells) {
    if (newPagePending_ || lineOnPage_ >= body_) {
        endPage();
        pageStart_ = bytes_.size();
        bytes_ += '\f';
        newPagePending_ = false;
    }
    textOnPage_ = textOnPage_ || !cells.trimmed().isEmpty();
    bytes_ += QString(cells).replace(kUnbreakableBlank, u' ').toLatin1();
    bytes_ += "\r\n";
    ++lineOnPage_;
}

// The page filled out with blank lines, so that its number is on its last line.
void BrailleWriter::endPage() {
    for (; lineOnPage_ < body_; ++lineOnPage_)
        bytes_ += "\r\n";
    const QString number = pageNumber_ ? pageNumber_(page_) : QString::number(page_);
    bytes_ += number.rightJustified(width_).toLatin1();
    bytes_ += "\r\n";
    ++page_;
    lineOnPage_ = 0;
    textOnPage_ = false;
}

QByteArray BrailleWriter::finish() {
    if (page_ > 1 && !textOnPage_)
        bytes_.truncate(pageStart_);
    else
        endPage();
    return bytes_;
}

} // namespace quillory
