#include "play/CellTexts.h"

namespace quillory {

bool isBlockedCell(const QString& text) {
    return text == QLatin1String("*");
}

bool isBareNumber(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString cellNumber(const QString& text) {
    return text.size() < 3 ? text : text.left(text.size() - 2);
}

bool holdsTypedLetter(const QString& text) {
    if (text.size() == 1)
        return text[0].isLetter();
    return text.size() >= 3 && text.back().isLetter() && isBareNumber(cellNumber(text));
}

std::optional<int> leadingClueNumber(const QString& text) {
    QString lead = text.size() >= 3 ? text.left(2) : text;
    if (lead.endsWith(u' '))
        lead.chop(1);
    if (!isBareNumber(lead))
        return std::nullopt;
    return lead.toInt();
}

QString withTypedLetter(const QString& text, QChar letter) {
    if (isBareNumber(text))
        return text + u' ' + letter;
    if (text.size() < 3)
        return QString(letter);
    return text.left(text.size() - 1) + letter;
}

QString withoutLetter(const QString& text) {
    return text.size() >= 3 ? text.left(text.size() - 2) : QStringLiteral(" ");
}

} // namespace quillory
