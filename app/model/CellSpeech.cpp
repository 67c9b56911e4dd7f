#include "model/CellSpeech.h"

namespace quillory {

QString spokenCellText(const QString& text) {
    if (text == QLatin1String("*"))
        return QStringLiteral("blocked");
    if (text.trimmed().isEmpty())
        return QStringLiteral("empty");
    // A numbered crossword cell: its number, then the letter typed or "empty".
    const qsizetype space = text.indexOf(u' ');
    const QString number = space > 0 ? text.left(space) : text;
    bool numeric = false;
    number.toInt(&numeric);
    if (!numeric)
        return text;
    const QString letter = space > 0 ? text.mid(space + 1).trimmed() : QString();
    return number + QStringLiteral(", ") + (letter.isEmpty() ? QStringLiteral("empty") : letter);
}

} // namespace quillory
