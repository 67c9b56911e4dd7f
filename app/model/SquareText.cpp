#include "model/SquareText.h"

namespace quillory {

QString squareText(CellKind kind, int number, QChar letter) {
    switch (kind) {
    case CellKind::Blocked:
        return QStringLiteral("*");
    case CellKind::Numbered:
        return letter.isNull() ? QString::number(number) : QString::number(number) + u' ' + letter;
    case CellKind::Letter:
        break;
    }
    return letter.isNull() ? QStringLiteral(" ") : QString(letter);
}

} // namespace quillory
