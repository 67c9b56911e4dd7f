#include "output/PrintLayout.h"

#include "output/GridPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace quillory {
namespace {

constexpr qreal kTwipsPerInch = 1440;
constexpr qreal kTwipsPerPoint = 20;
constexpr qreal kTitlePoints = 18;
constexpr qreal kTitleTop = 720;    // half an inch
constexpr qreal kGridTop = 1800;    // an inch and a quarter
constexpr qreal kListTop = 1440;    // an inch
constexpr qreal kColumnGap = 240;   // between the two columns of a long word list
constexpr int kColumnLines = 25;    // a long list takes two columns of at least this many lines
constexpr int kTwoColumnsFrom = 30; // words
constexpr qreal kLeastMarginPoints = 36; // half an inch: what school printers print inside

QFont pointFont(qreal points) {
    QFont font;
    font.setPixelSize(qRound(points * kTwipsPerPoint));
    return font;
}

// Cuts a text into lines that fit the width: at blanks, and inside a word only when the
// word alone is wider than the line.
QStringList wrapToWidth(const QString& text, const QFontMetricsF& metrics, qreal width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ')) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (metrics.horizontalAdvance(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines.append(line);
        line = word;
        while (line.size() > 1 && metrics.horizontalAdvance(line) > width) {
            qsizetype fit = line.size() - 1;
            while (fit > 1 && metrics.horizontalAdvance(line.left(fit)) > width)
                --fit;
            lines.append(line.left(fit));
            line = line.mid(fit);
        }
    }
    lines.append(line);
    return lines;
}

class PagePrinter {
public:
    PagePrinter(QPrinter& printer, const PrintInput& input) : printer_(printer), input_(input) {}

    bool run() {
        keepLeastMargins();
        const QSize grid = input_.grid ? gridSizeTwips(*input_.grid, input_.firstGridCol) : QSize();
        // A printer that refuses the orientation still prints, in the one it has.
        printer_.setPageOrientation(QPageLayout::Portrait);
        if (printable().width() < grid.width())
            printer_.setPageOrientation(QPageLayout::Landscape);
        if (!painter_.begin(&printer_))
            return false;
        const qreal unitsPerTwip = printer_.resolution() / kTwipsPerInch;
        painter_.scale(unitsPerTwip, unitsPerTwip);
        printTitle(kTitleTop);
        printGrid(grid);
        printer_.setPageOrientation(QPageLayout::Portrait);
        newPage();
        printTitle(0);
        y_ = kListTop;
        printLists();
        return painter_.end();
    }

private:
    // Everything is placed inside the printable area, so widening the printer's own
    // margins to the least a school printer prints inside keeps every page's content on
    // the paper.
    void keepLeastMargins() {
        const QMarginsF own = printer_.pageLayout().margins(QPageLayout::Point);
        const auto least = [](qreal margin) { return std::max(margin, kLeastMarginPoints); };
        printer_.setPageMargins(
            QMarginsF(least(own.left()), least(own.top()), least(own.right()), least(own.bottom())),
            QPageLayout::Point);
    }

    QRectF printable() const {
        const int dpi = printer_.resolution();
        const QRect rect = printer_.pageLayout().paintRectPixels(dpi);
        const qreal scale = kTwipsPerInch / dpi;
        return QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale,
                      rect.height() * scale);
    }

    qreal paperWidth() const {
        const int dpi = printer_.resolution();
        return printer_.pageLayout().fullRectPixels(dpi).width() * kTwipsPerInch / dpi;
    }

    void newPage() {
        printer_.newPage();
        y_ = 0;
    }

    // Centred between margins of an inch on each side of the paper.
    void printTitle(qreal top) {
        if (input_.title.isEmpty())
            return;
        const QFont font = pointFont(kTitlePoints);
        const QFontMetricsF metrics(font);
        const qreal w = std::floor(paperWidth()) - 2 * kTwipsPerInch;
        const qreal t = std::round(metrics.horizontalAdvance(input_.title));
        const qreal x = (w - t) / 2 + kTwipsPerInch - printable().x();
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(QPointF(x, top + metrics.ascent()), input_.title);
    }

    // At its size on screen when it fits, else scaled down to the printable area.
    void printGrid(const QSize& grid) {
        if (!input_.grid || grid.isEmpty())
            return;
        const QRectF area = printable();
        const qreal scale = std::min(
            {1.0, area.width() / grid.width(), (area.height() - kGridTop) / grid.height()});
        if (scale <= 0)
            return;
        painter_.save();
        painter_.translate(std::round((area.width() - grid.width() * scale) / 2), kGridTop);
        painter_.scale(scale, scale);
        paintGridPicture(painter_, *input_.grid, input_.firstGridCol);
        painter_.restore();
    }

    void printLists() {
        // The printer's font size, rounded as a whole number of points is (halves to even).
        listFont_ = pointFont(std::nearbyint(input_.printerFontSize));
        painter_.setFont(listFont_);
        const OutputLists& lists = input_.lists;
        if (lists.crossword) {
            line(QStringLiteral("Across"));
            line({});
            for (qsizetype i = 0; i < lists.acrossRows.size(); ++i)
                line(placedClueRow(lists.acrossRows[i], lists.acrossPlaces.value(i)));
            for (int i = 0; i < 3; ++i)
                line({});
            line(QStringLiteral("Down"));
            line({});
            for (qsizetype i = 0; i < lists.downRows.size(); ++i)
                line(placedClueRow(lists.downRows[i], lists.downPlaces.value(i)));
        } else if (lists.entries.size() < kTwoColumnsFrom) {
            for (const QString& entry : lists.entries)
                line(entry);
        } else {
            twoColumns(lists.entries);
        }
    }

    qreal lineHeight() const { return QFontMetricsF(listFont_).lineSpacing(); }

    // Starts a new page when `lines` more lines would run past the printable area.
    void makeRoom(qsizetype lines) {
        if (y_ > 0 && y_ + lines * lineHeight() > printable().height())
            newPage();
    }

    void drawLines(const QStringList& lines, qreal x) {
        const QFontMetricsF metrics(listFont_);
        for (qsizetype i = 0; i < lines.size(); ++i)
            painter_.drawText(QPointF(x, y_ + i * lineHeight() + metrics.ascent()), lines[i]);
    }

    void line(const QString& text) {
        const QFontMetricsF metrics(listFont_);
        for (const QString& part : wrapToWidth(text, metrics, printable().width())) {
            makeRoom(1);
            drawLines({part}, 0);
            y_ += lineHeight();
        }
    }

    // Words 1 to n on the left and the rest on the right, at half the printable width.
    void twoColumns(const QStringList& entries) {
        const QFontMetricsF metrics(listFont_);
        const qreal half = printable().width() / 2;
        const qsizetype rows = std::max<qsizetype>(kColumnLines, (entries.size() + 1) / 2);
        for (qsizetype i = 0; i < rows; ++i) {
            const QStringList left = wrapToWidth(entries.value(i), metrics, half - kColumnGap);
            const QStringList right = wrapToWidth(entries.value(i + rows), metrics, half);
            const qsizetype height = std::max(left.size(), right.size());
            makeRoom(height);
            drawLines(left, 0);
            drawLines(right, half);
            y_ += height * lineHeight();
        }
    }

    QPrinter& printer_;
    const PrintInput& input_;
    QPainter painter_;
    QFont listFont_;
    qreal y_ = 0;
};

} // namespace

bool printPuzzle(QPrinter& printer, const PrintInput& input) {
    return PagePrinter(printer, input).run();
}

} // namespace quillory
