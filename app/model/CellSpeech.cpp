#include "model/CellSpeech.h"

namespace quillory {

QString spokenCellText(const QString& text) {
    if (text == QLatin1String("*"))
        return QStringLiteral("blocked");
    if (text.trimmed().isEmpty())
        return QStringLiteral("empty");
    const qsizetype space = text.indexOf(u' ');
    if (space > 0)
        return text.left(space) + QStringLiteral(", ") + text.mid(space + 1);
    return text;
}

} // namespace quillory
