#include "export/PdfBytes.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace quillory {

bool printedPdf(const PrintInput& input, QByteArray& bytes) {
    QTemporaryDir spool;
    if (!spool.isValid())
        return false;
    const QString path = spool.filePath(QStringLiteral("puzzle.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setDocName(input.title.isEmpty() ? QStringLiteral("Quillory puzzle") : input.title);
        printer.setCreator(QStringLiteral("Quillory"));
        if (!printPuzzle(printer, input))
            return false;
    }
    QFile pdf(path);
    if (!pdf.open(QIODevice::ReadOnly))
        return false;
    bytes = pdf.readAll();
    clearCreationTime(bytes);
    return true;
}

// "/CreationDate (D:20261215231200+00'00')": the digits and the zone become a fixed time
// of the same length.
void clearCreationTime(QByteArray& pdf) {
    const QByteArray key = "/CreationDate (D:";
    const qsizetype start = pdf.indexOf(key);
    if (start < 0)
        return;
    const qsizetype from = start + key.size();
    const qsizetype end = pdf.indexOf(')', from);
    if (end < 0)
        return;
    for (qsizetype i = from; i < end; ++i) {
        if (pdf[i] >= '0' && pdf[i] <= '9')
            pdf[i] = i - from < 4 ? "2000"[i - from] : '0';
    }
}

} // namespace quillory
