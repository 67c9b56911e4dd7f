#include "crosswordfiles/PuzReader.h"

#include "crosswordfiles/CappedDeviceRead.h"
#include "crosswordfiles/CrosswordAssembly.h"
#include "crosswordfiles/PuzByteReader.h"
#include "crosswordfiles/PuzChecksum.h"

#include <cctype>

namespace quillory {
namespace {

constexpr QByteArrayView kMagic{"ACROSS&DOWN\0", 12};
constexpr qsizetype kHeaderBytes = 0x34;
constexpr quint16 kDiagramlessBit = 0x0400;

CrosswordFileRead truncated() {
    return CrosswordFileRead::refused(
        CrosswordRefusal::Truncated,
        QStringLiteral("The crossword file ends too soon: it was cut short."));
}

QString latin1(QByteArrayView bytes) {
    return QString::fromLatin1(bytes.data(), bytes.size());
}

// What the header says and where the parts after it lie.
struct PuzLayout {
    qsizetype headerAt = 0;
    int width = 0;
    int height = 0;
    int clueCount = 0;
    bool diagramless = false;
    bool scrambled = false;
    PuzChecked parts;
};

bool notesCounted(QByteArrayView header) {
    // "1.3" and later: a major and a minor digit.
    const QByteArrayView version = header.sliced(0x18, 3);
    if (version[1] != '.' || !std::isdigit(static_cast<unsigned char>(version[0])) ||
        !std::isdigit(static_cast<unsigned char>(version[2])))
        return false;
    return version[0] > '1' || version[2] >= '3';
}

// Reads the header, the grids and the strings; the reader is left at the extra sections.
std::optional<CrosswordFileRead> readLayout(const QByteArray& bytes, PuzLayout& layout,
                                            PuzByteReader& reader) {
    const QByteArrayView header = QByteArrayView(bytes).sliced(layout.headerAt, kHeaderBytes);
    layout.width = static_cast<quint8>(header[0x2C]);
    layout.height = static_cast<quint8>(header[0x2D]);
    layout.clueCount = static_cast<quint8>(header[0x2E]) | static_cast<quint8>(header[0x2F]) << 8;
    const int kind = static_cast<quint8>(header[0x30]) | static_cast<quint8>(header[0x31]) << 8;
    layout.diagramless = kind & kDiagramlessBit;
    layout.scrambled = header[0x32] != 0 || header[0x33] != 0;
    layout.parts.header = header.sliced(0x2C, 8);
    layout.parts.notesCounted = notesCounted(header);
    if (layout.width == 0 || layout.height == 0)
        return CrosswordFileRead::refused(CrosswordRefusal::EmptyGrid,
                                          QStringLiteral("The crossword's grid has no squares."));
    if (layout.width > kMaxCrosswordSide || layout.height > kMaxCrosswordSide)
        return CrosswordFileRead::refused(
            CrosswordRefusal::GridTooLarge,
            QStringLiteral("The grid is %1 by %2 squares; at most %3 by %3 can be played.")
                .arg(layout.width)
                .arg(layout.height)
                .arg(kMaxCrosswordSide));
    const qsizetype squares = qsizetype(layout.width) * layout.height;
    const auto solution = reader.take(squares);
    const auto fill = reader.take(squares);
    const auto title = reader.string();
    const auto author = reader.string();
    const auto copyright = reader.string();
    if (!solution || !fill || !title || !author || !copyright)
        return truncated();
    layout.parts.solution = *solution;
    layout.parts.fill = *fill;
    layout.parts.title = *title;
    layout.parts.author = *author;
    layout.parts.copyright = *copyright;
    for (int k = 0; k < layout.clueCount; ++k) {
        const auto clue = reader.string();
        if (!clue)
            return truncated();
        layout.parts.clues.append(*clue);
    }
    const auto notes = reader.string();
    if (!notes)
        return truncated();
    layout.parts.notes = *notes;
    return std::nullopt;
}

CrosswordFileRead rebusRefusal(const QString& detail) {
    return CrosswordFileRead::refused(
        CrosswordRefusal::Rebus,
        QStringLiteral("Rebus squares cannot be played yet: %1.").arg(detail));
}

// The extra sections: each a four-letter name, its length, its checksum, its bytes and a
// NUL. Every section's checksum is verified first; then a section of rebus squares refuses
// the file. The others (circles, the timer, the student's own rebus letters) are passed
// over.
std::optional<CrosswordFileRead> readSections(PuzByteReader& reader, const PuzLayout& layout) {
    std::optional<CrosswordFileRead> rebus;
    while (reader.remaining() > 0) {
        const auto name = reader.take(4);
        const auto length = reader.word();
        const auto sum = reader.word();
        const auto data = length ? reader.take(*length) : std::nullopt;
        if (!name || !sum || !data || !reader.take(1))
            return truncated();
        if (puzChecksum(*data) != *sum)
            return CrosswordFileRead::refused(
                CrosswordRefusal::WrongChecksum,
                QStringLiteral("The checksum of the file's %1 section is wrong: the file is "
                               "damaged.")
                    .arg(latin1(*name)));
        if (*name == "RTBL" && !rebus)
            rebus = rebusRefusal(QStringLiteral("the file has a table of rebus answers"));
        if (*name != "GRBS" || rebus)
            continue;
        for (qsizetype k = 0; k < data->size() && !rebus; ++k) {
            if ((*data)[k] != 0)
                rebus = rebusRefusal(
                    QStringLiteral("the square at %1 holds more than one letter")
                        .arg(squareName({int(k / layout.width), int(k % layout.width)})));
        }
    }
    return rebus;
}

// The grid of open and blocked squares with the solution's letters; the fill grid must
// block the same squares.
std::optional<CrosswordFileRead> readGrid(const PuzLayout& layout, GridDraft& grid) {
    for (int r = 0; r < layout.height; ++r) {
        for (int c = 0; c < layout.width; ++c) {
            const qsizetype k = qsizetype(r) * layout.width + c;
            const char solution = layout.parts.solution[k];
            const bool open = solution != '.';
            if (open != (layout.parts.fill[k] != '.'))
                return CrosswordFileRead::refused(
                    CrosswordRefusal::Malformed,
                    QStringLiteral("The crossword's solution and its grid disagree at %1.")
                        .arg(squareName({r, c})));
            grid.at({r, c}).open = open;
            if (open)
                grid.at({r, c}).solution = QString(QChar::fromLatin1(solution));
        }
    }
    return std::nullopt;
}

CrosswordFileRead playable(const PuzLayout& layout) {
    GridDraft grid(layout.height, layout.width);
    if (std::optional<CrosswordFileRead> refusal = readGrid(layout, grid))
        return *refusal;
    QVector<DraftClue> clues;
    qsizetype next = 0;
    for (const EntryStart& start : grid.numberByUsualRule()) {
        const int number = grid.at(start.pos).number;
        for (const auto& [runs, direction] :
             {std::pair{start.across, Direction::Across}, std::pair{start.down, Direction::Down}}) {
            if (!runs)
                continue;
            if (next < layout.parts.clues.size())
                clues.append({number, direction, latin1(layout.parts.clues[next]), {}});
            ++next;
        }
    }
    if (next != layout.clueCount)
        return CrosswordFileRead::refused(
            CrosswordRefusal::Malformed,
            QStringLiteral("The file has %1 clues, but its grid has %2 entries.")
                .arg(layout.clueCount)
                .arg(next));
    const DraftDetails details{latin1(layout.parts.title),
                               latin1(layout.parts.author),
                               latin1(layout.parts.copyright),
                               latin1(layout.parts.notes),
                               true,
                               layout.scrambled};
    return assembleCrossword(grid, clues, details);
}

} // namespace

CrosswordFileRead readPuz(QIODevice& device) {
    CrosswordFileRead refusal;
    const std::optional<QByteArray> bytes = readCapped(device, kMaxCrosswordFileBytes, refusal);
    if (!bytes)
        return refusal;
    PuzLayout layout;
    // Some files carry a few bytes before the header; the mark says where it begins.
    layout.headerAt = bytes->indexOf(kMagic) - 2;
    if (layout.headerAt < 0)
        return CrosswordFileRead::refused(
            CrosswordRefusal::Malformed,
            QStringLiteral("The file is not an Across Lite crossword: it lacks the format's "
                           "ACROSS&DOWN mark."));
    if (bytes->size() - layout.headerAt < kHeaderBytes)
        return truncated();
    PuzByteReader reader(*bytes, layout.headerAt + kHeaderBytes);
    if (std::optional<CrosswordFileRead> failed = readLayout(*bytes, layout, reader))
        return *failed;
    if (const std::optional<QString> wrong =
            wrongPuzChecksum(*bytes, layout.headerAt, layout.parts))
        return CrosswordFileRead::refused(
            CrosswordRefusal::WrongChecksum,
            QStringLiteral("The crossword file's %1 checksum is wrong: the file is damaged.")
                .arg(*wrong));
    if (layout.diagramless)
        return CrosswordFileRead::refused(
            CrosswordRefusal::Diagramless,
            QStringLiteral("Diagramless crosswords cannot be played yet: the file does not "
                           "show where the blocks are."));
    if (std::optional<CrosswordFileRead> refusal = readSections(reader, layout))
        return *refusal;
    return playable(layout);
}

} // namespace quillory
