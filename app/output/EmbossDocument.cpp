#include "output/EmbossDocument.h"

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
          writer_(layout.width, layout.linesPerPage) {
        const QString title = t_.translate(input.title);
        titleLine_ = QString(titleLead(static_cast<int>(title.size()), width_), u' ') + title;
    }

    QByteArray run() {
        if (input_.lists.crossword)
            crosswordLists();
        else
            wordSearchList();
        grid();
        return writer_.bytes();
    }

private:
    QStringList translated(const QStringList& texts, bool lowerCase) {
        QStringList cells;
        for (const QString& text : texts)
            cells.append(t_.translate(lowerCase ? text.toLower() : text));
        return cells;
    }

    // Each list under its heading row, with an empty line for the row past its end.
    void crosswordLists() {
        writer_.print(titleLine_ + kCrLf);
        writer_.print(block(QStringList{t_.translate(QStringLiteral("ACROSS"))} +
                            translated(input_.lists.acrossRows, false) + QStringList{QString()}));
        writer_.print(block(QStringList{t_.translate(QStringLiteral("DOWN"))} +
                            translated(input_.lists.downRows, false) + QStringList{QString()}) +
                      kCrLf);
    }

    // Words are embossed in lower case, clues as the teacher typed them.
    void wordSearchList() {
        const QStringList entries = translated(input_.lists.entries, !input_.lists.entriesAreClues);
        const qsizetype count = entries.size();
        const bool twoColumns = width_ == 40 ? count + 1 >= kColumnLines : count >= kColumnLines;
        if (twoColumns) {
            const qsizetype rows = std::max<qsizetype>(kColumnLines, (count + 1) / 2);
            QStringList left = entries.mid(0, rows);
            while (left.size() < rows)
                left.append(QString());
            const QStringList lines = twoColumnLines(left, entries.mid(rows), width_ / 2, width_);
            if (!lines.isEmpty()) {
                writer_.print(titleLine_ + kCrLf);
                writer_.print(block(lines));
                return;
            }
        }
        writer_.print(titleLine_ + kCrLf + kCrLf);
        // On 30 cells the list ends with the empty row past its end.
        writer_.print(block(width_ == 40 ? entries : entries + QStringList{QString()}));
    }

    // The grid starts on a fresh page when it would not fit on this one.
    void grid() {
        const QString heading = titleLine_ + kCrLf + kCrLf;
        writer_.keepTogether(writer_.linesNeeded(heading) +
                             static_cast<int>(input_.gridRows.size()));
        writer_.print(heading);
        writer_.print(block(input_.gridRows));
    }

    const EmbossInput& input_;
    BrailleTranslator& t_;
    int width_;
    BrailleWriter writer_;
    QString titleLine_;
};

} // namespace

QByteArray embossDocument(const EmbossInput& input, BrailleTranslator& translator,
                          const EmbossLayout& layout) {
    return Embosser(input, translator, layout).run();
}

} // namespace quillory
