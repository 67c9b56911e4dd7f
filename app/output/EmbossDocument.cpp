#include "output/EmbossDocument.h"

#include "output/BrailleGrid.h"
#include "output/BrailleLines.h"

namespace quillory {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
// A list this long takes two columns, each at least this many lines.
constexpr int kColumnLines = 25;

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
          writer_(layout.width, layout.linesPerPage),
          grid_(numberedGrid(input.gridRows, layout.width, translator)) {
        const QString title = t_.translate(input.title);
        titleLine_ = QString(titleLead(static_cast<int>(title.size()), width_), u' ') + title;
        if (grid_.parts == 0)
            grid_.lines = input.gridRows;
    }

    QByteArray run() {
        writer_.print(titleLine_ + kCrLf);
        writer_.print(block(key()));
        if (input_.lists.crossword) {
            crosswordLists();
            grid(titleLine_ + kCrLf + kCrLf);
        } else {
            grid(QString());
            wordSearchList();
        }
        return writer_.bytes();
    }

private:
    // What the reader needs before the puzzle: the cells of the squares, and how to count
    // to a square. Each clue row says where its entry is in words of its own.
    QStringList key() {
        QStringList lines;
        // A cell standing alone would read as a word: its dots say which it is.
        if (input_.lists.crossword) {
            lines << QString(kBlockedSquareCell) + u' ' +
                         t_.translate(QStringLiteral("blocked square, full cell"))
                  << QString(kOpenSquareCell) + u' ' +
                         t_.translate(QStringLiteral("open square, dots 3 and 6"));
        }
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

    // The grid starts on a fresh page when it and its heading would not fit on this one.
    void grid(const QString& heading) {
        const int headingLines = heading.isEmpty() ? 0 : writer_.linesNeeded(heading);
        writer_.keepTogether(headingLines + static_cast<int>(grid_.lines.size()));
        if (!heading.isEmpty())
            writer_.print(heading);
        writer_.print(block(grid_.lines));
    }

    const EmbossInput& input_;
    BrailleTranslator& t_;
    int width_;
    BrailleWriter writer_;
    NumberedGrid grid_;
    QString titleLine_;
};

} // namespace

QByteArray embossDocument(const EmbossInput& input, BrailleTranslator& translator,
                          const EmbossLayout& layout) {
    return Embosser(input, translator, layout).run();
}

} // namespace quillory
