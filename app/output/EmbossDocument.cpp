#include "output/EmbossDocument.h"

#include "output/BrailleGrid.h"
#include "output/BrailleLines.h"

namespace quillory {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
// A list this long takes two columns, each at least this many lines.
constexpr int kColumnLines = 25;
// A transcriber's note starts in cell 7 and runs over in cell 5.
constexpr int kNoteIndent = 6;
constexpr int kNoteRunover = 4;

// Every line followed by CR LF.
QString block(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + kCrLf;
    return text;
}

class Embosser {
public:
    Embosser(const EmbossInput& input, BrailleTranslator& translator, const EmbossLayout& layout)
        : input_(input), t_(translator), width_(layout.width),
          writer_(layout.width, layout.linesPerPage,
                  [&translator](int page) { return translator.translate(QString::number(page)); }),
          grid_(numberedGrid(input.gridRows, layout.width, translator)) {
        heading_ = centred(t_.translate(input.title));
        for (const QString& line : input.lists.byline)
            heading_ += kCrLf + centred(t_.translate(line));
        if (grid_.parts == 0)
            grid_.lines = input.gridRows;
    }

    QByteArray run() {
        writer_.print(heading_ + kCrLf);
        const QString heading = input_.lists.crossword ? heading_ + kCrLf + kCrLf : QString();
        note(key(gridLines(heading) > writer_.linesPerPageBody()));
        writer_.print(QString());
        if (input_.lists.crossword) {
            crosswordLists();
            grid(heading);
        } else {
            grid(heading);
            wordSearchList();
        }
        return writer_.finish();
    }

private:
    // A title line: a lead of spaces that puts it a little right of the middle.
    QString centred(const QString& cells) const {
        return QString(titleLead(static_cast<int>(cells.size()), width_), u' ') + cells;
    }

    // What the reader needs before the puzzle: the cells of the squares, and how to count
    // to a square. Each clue row says where its entry is in words of its own.
    QStringList key(bool runsOver) {
        QStringList lines;
        // A cell standing alone would read as a word: its dots say which it is.
        if (input_.lists.crossword) {
            lines << QString(kBlockedSquareCell) + u' ' +
                         t_.translate(QStringLiteral("blocked square, full cell"))
                  << QString(kOpenSquareCell) + u' ' +
                         t_.translate(QStringLiteral("open square, dots 3 and 6"));
        }
        if (runsOver)
            lines << t_.translate(QStringLiteral(
                "The grid runs on to the next page, under its line of columns again."));
        if (grid_.parts == 0)
            lines << t_.translate(QStringLiteral("Count rows and columns from the top left."));
        else if (grid_.parts == 1)
            lines << t_.translate(
                QStringLiteral("Rows are numbered at the left; the top line counts columns."));
        else
            lines << t_.translate(
                QStringLiteral(
                    "The grid is too wide for one line: it comes in %1 parts, one under the other, "
                    "each headed by its columns. Rows are numbered at the left; the line over each "
                    "part counts its columns.")
                    .arg(grid_.parts));
        return lines;
    }

    // The key as a transcriber's note: each paragraph from cell 7, running over in cell 5,
    // the opening indicator before its first word and the closing one after its last.
    void note(QStringList paragraphs) {
        if (paragraphs.isEmpty())
            return;
        paragraphs.first().prepend(kNoteOpening);
        paragraphs.last().append(kNoteClosing);
        for (const QString& paragraph : paragraphs)
            writer_.print(QString(kNoteIndent, u' ') + paragraph, kNoteRunover);
    }

    // Translated, with its blanks kept from being broken at.
    QString unbroken(const QString& text) {
        return t_.translate(text).replace(u' ', kUnbreakableBlank);
    }

    // The row as on screen, then where its entry is: "(4 letters, row 2, column 5)", each
    // number kept on the line of its word.
    QString placedRow(const QString& row, const EntryPlace& place) {
        QString cells = t_.translate(row);
        for (const QString& words : entryPlaceWords(place))
            cells += u' ' + unbroken(words);
        return cells;
    }

    QStringList placedRows(const QStringList& rows, const QVector<EntryPlace>& places) {
        QStringList cells;
        for (qsizetype i = 0; i < rows.size(); ++i)
            cells.append(placedRow(rows[i], places.value(i)));
        return cells;
    }

    // Each list under its heading row, with an empty line for the row past its end.
    void crosswordLists() {
        const OutputLists& lists = input_.lists;
        writer_.print(block(QStringList{t_.translate(QStringLiteral("ACROSS"))} +
                            placedRows(lists.acrossRows, lists.acrossPlaces) +
                            QStringList{QString()}));
        writer_.print(block(QStringList{t_.translate(QStringLiteral("DOWN"))} +
                            placedRows(lists.downRows, lists.downPlaces) + QStringList{QString()}) +
                      kCrLf);
    }

    // Words are embossed letter by letter, to be matched against the grid; clues as the
    // teacher typed them.
    QStringList entries() {
        QStringList cells;
        for (const QString& entry : input_.lists.entries)
            cells.append(input_.lists.entriesAreClues ? t_.translate(entry)
                                                      : t_.translateUncontracted(entry.toLower()));
        return cells;
    }

    void wordSearchList() {
        const QStringList cells = entries();
        const qsizetype count = cells.size();
        writer_.print(t_.translate(input_.lists.entriesAreClues
                                       ? QStringLiteral("Clues:")
                                       : QStringLiteral("Words to find, letter by letter:")));
        const bool twoColumns = width_ == 40 ? count + 1 >= kColumnLines : count >= kColumnLines;
        if (twoColumns) {
            const qsizetype rows = std::max<qsizetype>(kColumnLines, (count + 1) / 2);
            QStringList left = cells.mid(0, rows);
            while (left.size() < rows)
                left.append(QString());
            const QStringList lines = twoColumnLines(left, cells.mid(rows), width_ / 2, width_);
            if (!lines.isEmpty()) {
                writer_.print(block(lines));
                return;
            }
        }
        // On 30 cells the list ends with the empty row past its end.
        writer_.print(block(width_ == 40 ? cells : cells + QStringList{QString()}));
    }

    // `lines` on one page when they fit on one; else at least the first `least` of them.
    void keepTogether(int lines, int least) {
        writer_.keepTogether(lines <= writer_.linesPerPageBody() ? lines : least);
    }

    int gridLines(const QString& heading) const {
        const int headingLines = heading.isEmpty() ? 0 : writer_.linesNeeded(heading);
        return headingLines + static_cast<int>(grid_.lines.size());
    }

    // The grid on one page with its heading when it fits there; else part by part, each
    // starting a page when it fits on one, and rows running over to the next page under the
    // part's column guide again.
    void grid(const QString& heading) {
        // A grid too long for any page starts a page of its own, so that most of it is read
        // on one page.
        writer_.keepTogether(std::min(gridLines(heading), writer_.linesPerPageBody()));
        if (!heading.isEmpty())
            writer_.print(heading);
        if (grid_.parts == 0 || static_cast<int>(grid_.lines.size()) <= writer_.linesLeft()) {
            writer_.print(block(grid_.lines));
            return;
        }
        for (qsizetype i = 0; i < grid_.partList.size(); ++i) {
            const NumberedGridPart& part = grid_.partList[i];
            const int heads = part.heading.isEmpty() ? 1 : 2;
            const int blank = i > 0 ? 1 : 0;
            // The first part stays with the grid's heading.
            if (i > 0)
                keepTogether(blank + heads + static_cast<int>(part.rows.size()), blank + heads + 1);
            if (blank > 0 && writer_.linesLeft() < writer_.linesPerPageBody())
                writer_.print(QString());
            if (!part.heading.isEmpty())
                writer_.print(part.heading);
            writer_.keepTogether(2);
            writer_.print(part.guide);
            for (const QString& row : part.rows) {
                if (writer_.linesLeft() == 0) {
                    writer_.keepTogether(2);
                    writer_.print(part.guide);
                }
                writer_.print(row);
            }
        }
        writer_.print(QString());
    }

    const EmbossInput& input_;
    BrailleTranslator& t_;
    int width_;
    BrailleWriter writer_;
    NumberedGrid grid_;
    // The title line, and the byline's lines under it.
    QString heading_;
};

} // namespace

QByteArray embossDocument(const EmbossInput& input, BrailleTranslator& translator,
                          const EmbossLayout& layout) {
    return Embosser(input, translator, layout).run();
}

} // namespace quillory
