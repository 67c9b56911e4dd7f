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
constexpr qreal kTitleTop = 720;    // half an inch
constexpr qreal kGridTop = 1800;    // an inch and a quarter
constexpr qreal kListTop = 1440;    // an inch
constexpr qreal kColumnGap = 240;   // between the two columns of a long word list
constexpr qreal kHeadGap = 60;      // between the worksheet head and the grid
constexpr int kColumnLines = 25;    // a long list takes two columns of at least this many lines
constexpr int kTwoColumnsFrom = 30; // words
constexpr qreal kLeastMarginPoints = 36; // half an inch: what school printers print inside

QFont pointFont(qreal points, bool bold = false) {
    QFont font;
    font.setPixelSize(qRound(points * kTwipsPerPoint));
    font.setBold(bold);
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

qsizetype ceilDiv(qsizetype a, qsizetype b) {
    return (a + b - 1) / b;
}

// The grid's pages: in standard print one picture as on screen, scaled down when it does
// not fit; in large print squares of one size, in parts of whole rows and columns.
struct GridPlan {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    qreal scale = 1;
    int square = 0;
    QList<QRect> parts; // rows and columns of the grid model, one part a page
};

class PagePrinter {
public:
    PagePrinter(QPrinter& printer, const PrintInput& input)
        : printer_(printer), input_(input), metrics_(printMetrics(input.style.size)) {
        listFont_ =
            pointFont(metrics_.textPoints > 0
                          ? metrics_.textPoints
                          // The printer's size, rounded as whole points are (halves to even).
                          : std::nearbyint(input_.printerFontSize));
        if (metrics_.numberPoints > 0)
            labelFont_ = pointFont(metrics_.numberPoints);
    }

    bool run() {
        keepLeastMargins();
        const GridPlan plan = planGrid();
        printer_.setPageOrientation(plan.orientation);
        if (!painter_.begin(&printer_))
            return false;
        const qreal unitsPerTwip = printer_.resolution() / kTwipsPerInch;
        painter_.scale(unitsPerTwip, unitsPerTwip);
        printGridPages(plan);
        // A printer that refuses the orientation still prints, in the one it has.
        printer_.setPageOrientation(QPageLayout::Portrait);
        newPage();
        printTitle(0);
        y_ = std::max(kListTop, headingHeight() + lineHeight());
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

    QRectF printableIn(QPageLayout::Orientation orientation) {
        printer_.setPageOrientation(orientation);
        return printable();
    }

    qreal paperWidth() const {
        const int dpi = printer_.resolution();
        return printer_.pageLayout().fullRectPixels(dpi).width() * kTwipsPerInch / dpi;
    }

    void newPage() {
        printer_.newPage();
        y_ = 0;
    }

    bool largePrint() const { return metrics_.leastSquare > 0; }
    int visibleCols() const { return input_.grid.cols(); }
    qreal lineHeight() const { return QFontMetricsF(listFont_).lineSpacing(); }
    qreal titleHeight() const {
        return QFontMetricsF(pointFont(metrics_.titlePoints)).lineSpacing();
    }
    // The byline's lines, each cut to the printable width.
    QStringList bylineLines() const {
        QStringList lines;
        for (const QString& line : input_.lists.byline)
            lines += wrapToWidth(line, QFontMetricsF(listFont_), printable().width());
        return lines;
    }
    // The title and the byline under it.
    qreal headingHeight() const {
        return titleHeight() + static_cast<qreal>(bylineLines().size()) * lineHeight();
    }
    qreal rowLabelWidth() const {
        return largePrint()
                   ? QFontMetricsF(labelFont_).horizontalAdvance(QStringLiteral("88")) + kHeadGap
                   : 0;
    }
    qreal colLabelHeight() const {
        return largePrint() ? QFontMetricsF(labelFont_).lineSpacing() : 0;
    }

    // Under the title: the lines for a name and a date (not on an answer key), then the
    // number of words.
    qreal headBottom() const {
        const int lines = input_.answerKey ? 1 : 2;
        return kTitleTop + headingHeight() + lines * lineHeight();
    }

    qreal gridTop(bool inParts) const {
        const qreal partLine = inParts ? lineHeight() : 0;
        return std::max(kGridTop, headBottom() + partLine + kHeadGap) + colLabelHeight();
    }

    GridPlan planGrid() {
        GridPlan plan;
        if (input_.grid.rows() <= 0 || visibleCols() <= 0)
            return plan;
        if (!largePrint()) {
            const QSize grid = gridSizeTwips(input_.grid);
            if (printableIn(QPageLayout::Portrait).width() < grid.width())
                plan.orientation = QPageLayout::Landscape;
            plan.parts = {QRect(0, 0, visibleCols(), input_.grid.rows())};
            return plan;
        }
        for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            const QRectF area = printableIn(orientation);
            const int side = static_cast<int>(std::min(
                {qreal(metrics_.mostSquare), (area.width() - rowLabelWidth()) / visibleCols(),
                 (area.height() - gridTop(false)) / input_.grid.rows()}));
            if (side >= metrics_.leastSquare) {
                plan.orientation = orientation;
                plan.square = side;
                plan.parts = {QRect(0, 0, visibleCols(), input_.grid.rows())};
                return plan;
            }
        }
        return planParts();
    }

    // At the least square size, on whichever orientation takes fewer pages.
    GridPlan planParts() {
        GridPlan best;
        for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            const QRectF area = printableIn(orientation);
            const qsizetype across = std::max<qsizetype>(
                1, static_cast<qsizetype>((area.width() - rowLabelWidth()) / metrics_.leastSquare));
            const qsizetype down = std::max<qsizetype>(
                1, static_cast<qsizetype>((area.height() - gridTop(true)) / metrics_.leastSquare));
            // Parts as even as the page allows.
            const qsizetype colParts = ceilDiv(visibleCols(), across);
            const qsizetype rowParts = ceilDiv(input_.grid.rows(), down);
            const int cols = static_cast<int>(ceilDiv(visibleCols(), colParts));
            const int rows = static_cast<int>(ceilDiv(input_.grid.rows(), rowParts));
            GridPlan plan{orientation, 1, metrics_.leastSquare, {}};
            for (int c = 0; c < visibleCols(); c += cols)
                for (int r = 0; r < input_.grid.rows(); r += rows)
                    plan.parts.append(QRect(c, r, std::min(cols, visibleCols() - c),
                                            std::min(rows, input_.grid.rows() - r)));
            if (best.parts.isEmpty() || plan.parts.size() < best.parts.size())
                best = plan;
        }
        return best;
    }

    void printGridPages(const GridPlan& plan) {
        if (plan.parts.isEmpty()) {
            printTitle(kTitleTop);
            printHead();
            return;
        }
        for (qsizetype i = 0; i < plan.parts.size(); ++i) {
            if (i > 0)
                newPage();
            printTitle(kTitleTop);
            if (i == 0)
                printHead();
            if (plan.parts.size() > 1)
                printPartLine(plan, i);
            if (largePrint())
                printGridPart(plan, plan.parts[i]);
            else
                printScreenGrid();
        }
    }

    // Centred between margins of an inch on each side of the paper, the byline under it
    // in the lists' font.
    void printTitle(qreal top) {
        painter_.setPen(Qt::black);
        if (!input_.title.isEmpty())
            printCentred(input_.title, pointFont(metrics_.titlePoints), top);
        qreal lineTop = top + titleHeight();
        for (const QString& line : bylineLines()) {
            printCentred(line, listFont_, lineTop);
            lineTop += lineHeight();
        }
    }

    void printCentred(const QString& text, const QFont& font, qreal top) {
        const QFontMetricsF metrics(font);
        const qreal w = std::floor(paperWidth()) - 2 * kTwipsPerInch;
        const qreal t = std::round(metrics.horizontalAdvance(text));
        // A line wider than the space between the inch margins starts at the printable edge.
        const qreal x = std::max((w - t) / 2 + kTwipsPerInch - printable().x(), 0.0);
        painter_.setFont(font);
        painter_.drawText(QPointF(x, top + metrics.ascent()), text);
    }

    qreal baseline(qreal top) const { return top + QFontMetricsF(listFont_).ascent(); }

    // "Name" and "Date", each followed by a line to write on, then the number of words.
    void printHead() {
        painter_.setFont(listFont_);
        painter_.setPen(Qt::black);
        const QFontMetricsF metrics(listFont_);
        qreal top = kTitleTop + headingHeight();
        if (!input_.answerKey) {
            const qreal width = printable().width();
            const qreal gap = metrics.horizontalAdvance(QStringLiteral("  "));
            writeOnLine(QStringLiteral("Name"), 0, width * 0.6 - gap, top);
            writeOnLine(QStringLiteral("Date"), width * 0.6, width, top);
            top += lineHeight();
        }
        const OutputLists& lists = input_.lists;
        const qsizetype words = lists.crossword ? lists.acrossRows.size() + lists.downRows.size()
                                                : lists.entries.size();
        painter_.drawText(QPointF(0, baseline(top)), wordCountText(static_cast<int>(words)));
    }

    void writeOnLine(const QString& label, qreal from, qreal to, qreal top) {
        const QFontMetricsF metrics(listFont_);
        painter_.drawText(QPointF(from, baseline(top)), label);
        const qreal start = from + metrics.horizontalAdvance(label + u' ');
        painter_.setPen(QPen(Qt::black, kTwipsPerPoint));
        painter_.drawLine(QPointF(start, baseline(top)), QPointF(to, baseline(top)));
        painter_.setPen(Qt::black);
    }

    void printPartLine(const GridPlan& plan, qsizetype i) {
        const QRect& part = plan.parts[i];
        const QString text =
            QStringLiteral("Grid, section %1 of %2: rows %3 to %4, columns %5 to %6")
                .arg(i + 1)
                .arg(plan.parts.size())
                .arg(part.top() + 1)
                .arg(part.bottom() + 1)
                .arg(part.left() + 1)
                .arg(part.right() + 1);
        painter_.setFont(listFont_);
        painter_.setPen(Qt::black);
        painter_.drawText(QPointF(0, baseline(headBottom())), text);
    }

    GridInk ink(int square) const {
        return {square, metrics_.numberPoints, input_.style.solidBlocks};
    }

    // At its size on screen when it fits, else scaled down to the printable area.
    void printScreenGrid() {
        const QSize grid = gridSizeTwips(input_.grid);
        const QRectF area = printable();
        const qreal top = gridTop(false);
        const qreal scale =
            std::min({1.0, area.width() / grid.width(), (area.height() - top) / grid.height()});
        if (scale <= 0)
            return;
        painter_.save();
        painter_.translate(std::round((area.width() - grid.width() * scale) / 2), top);
        painter_.scale(scale, scale);
        paintGridPicture(painter_, input_.grid, ink(0));
        painter_.restore();
    }

    // The squares of the part, centred, with the numbers of their rows at the left and of
    // their columns above, counted as the clue list counts them.
    void printGridPart(const GridPlan& plan, const QRect& part) {
        const qreal width = rowLabelWidth() + part.width() * plan.square;
        const qreal left = std::round((printable().width() - width) / 2) + rowLabelWidth();
        const qreal top = gridTop(plan.parts.size() > 1);
        painter_.setFont(labelFont_);
        painter_.setPen(Qt::black);
        const int centred = Qt::AlignHCenter | Qt::AlignBottom;
        for (int c = part.left(); c <= part.right(); ++c)
            painter_.drawText(QRectF(left + (c - part.left()) * plan.square, top - colLabelHeight(),
                                     plan.square, colLabelHeight()),
                              centred, QString::number(c + 1));
        for (int r = part.top(); r <= part.bottom(); ++r)
            painter_.drawText(QRectF(left - rowLabelWidth(), top + (r - part.top()) * plan.square,
                                     rowLabelWidth() - kHeadGap / 2, plan.square),
                              Qt::AlignRight | Qt::AlignVCenter, QString::number(r + 1));
        painter_.save();
        painter_.translate(left, top);
        paintGridPart(painter_, input_.grid, part, ink(plan.square));
        painter_.restore();
    }

    void printLists() {
        const OutputLists& lists = input_.lists;
        painter_.setFont(listFont_);
        if (lists.crossword) {
            heading(QStringLiteral("Across"));
            line({});
            for (qsizetype i = 0; i < lists.acrossRows.size(); ++i)
                line(placedClueRow(lists.acrossRows[i], lists.acrossPlaces.value(i)));
            for (int i = 0; i < 3; ++i)
                line({});
            heading(QStringLiteral("Down"));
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

    // A heading stays with the first lines under it; in large print it is bold as well.
    void heading(const QString& text) {
        makeRoom(3);
        if (largePrint())
            painter_.setFont(pointFont(metrics_.textPoints, true));
        line(text);
        painter_.setFont(listFont_);
    }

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
    PrintMetrics metrics_;
    QPainter painter_;
    QFont listFont_;
    QFont labelFont_;
    qreal y_ = 0;
};

} // namespace

bool printPuzzle(QPrinter& printer, const PrintInput& input) {
    return PagePrinter(printer, input).run();
}

QString wordCountText(int words) {
    return words == 1 ? QStringLiteral("1 word") : QStringLiteral("%1 words").arg(words);
}

} // namespace quillory
