#include "model/CellSpeech.h"

namespace quillory {
namespace {

QString letterOrEmpty(QChar letter) {
    return letter.isNull() ? QStringLiteral("empty") : QString(letter);
}

} // namespace

QString spokenCellText(const GridModel::Cell& cell) {
    if (!cell.isSquare) {
        if (cell.text == QLatin1String("*"))
            return QStringLiteral("blocked");
        return cell.text.trimmed().isEmpty() ? QStringLiteral("empty") : cell.text;
    }
    switch (cell.kind) {
    case CellKind::Blocked:
        return QStringLiteral("blocked");
    case CellKind::Numbered:
        return QString::number(cell.number) + QStringLiteral(", ") + letterOrEmpty(cell.letter);
    case CellKind::Letter:
        break;
    }
    return letterOrEmpty(cell.letter);
}

} // namespace quillory
