#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace quillory {

// A blank that lines are never broken at, so that a number stays with its word ("row 12");
// it is written as a plain blank.
inline constexpr QChar kUnbreakableBlank = QChar(0x00A0);

// The spaces in front of a title of `titleCells` cells on lines of `width` cells: the title
// sits a little right of the middle, k = R(width / 2 + 1 - cells / 2) - 1, halves rounding
// to the even number; none when k is 0 or less.
int titleLead(int titleCells, int width);

// A line cut into lines of at most `width` cells: at the last blank that fits, else right
// at the width; the lines after the first are indented by `runoverIndent` cells so that a
// reader can tell a runover from a new entry.
QStringList wrapCells(const QString& line, int width, int runoverIndent = 2);

// Two columns side by side, the second starting at cell `column`: empty when a left entry
// would touch the right one (at least one blank between them) or a right entry would pass
// the width, so that the caller can fall back to one column.
QStringList twoColumnLines(const QStringList& left, const QStringList& right, int column,
                           int width);

// Writes the embossed document a line at a time, CR LF after each, wrapping at the width,
// in braille pages: each page holds `linesPerPage` lines, the last of them its page number
// at the right margin, and a form feed parts one page from the next.
class BrailleWriter {
public:
    // `pageNumber` gives the cells of a page's number.
    BrailleWriter(int width, int linesPerPage, std::function<QString(int)> pageNumber);

    // The text, then the end of its line; each CR LF inside it ends a line as well.
    void print(const QString& text, int runoverIndent = 2);
    // Starts a new page unless `lines` more lines fit on this one, or this one is still
    // empty.
    void keepTogether(int lines);
    int linesNeeded(const QString& text) const;
    // The lines of text a page holds, and those still free on this one.
    int linesPerPageBody() const { return body_; }
    int linesLeft() const { return newPagePending_ ? body_ : body_ - lineOnPage_; }
    // The document with its last page filled out and numbered; a last page that would
    // hold only blank lines is left out.
    QByteArray finish();

private:
    void writeLine(const QString& cells);
    void endPage();

    int width_;
    int body_;
    std::function<QString(int)> pageNumber_;
    int page_ = 1;
    int lineOnPage_ = 0;
    bool textOnPage_ = false;
    qsizetype pageStart_ = 0; // where the page's form feed is
    bool newPagePending_ = false;
    QByteArray bytes_;
};

} // namespace quillory
