#include "document/EntryRules.h"

#include "platform/TextCodec.h"

#include <algorithm>

namespace quillory {
namespace {

// A character named so that it can be heard as well as seen: blanks and controls have
// no glyph to read out.
QString characterName(QChar ch) {
    if (ch.isPrint() && !ch.isSpace())
        return u'"' + QString(ch) + u'"';
    return QStringLiteral("the character U+%1")
        .arg(QString::number(ch.unicode(), 16).toUpper().rightJustified(4, u'0'));
}

bool storableInFile(QChar ch) {
    if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
        return false;
    return fromCodePage(toCodePage(QString(ch))) == QString(ch);
}

} // namespace

QString normalizedWord(const QString& typed) {
    QString word = typed;
    word.remove(u' ').remove(u'\t');
    return word.toUpper();
}

QString wordRefusal(const QString& typed, const QString& word) {
    if (typed.size() > kMaxWordLength || word.size() > kMaxWordLength)
        return kWordTooLong;
    // The character is named as it was typed ("é", not "É"), so the teacher finds it.
    for (QChar ch : typed) {
        if (ch == u' ' || ch == u'\t')
            continue;
        const QString upper = QString(ch).toUpper();
        const bool letters = std::all_of(upper.cbegin(), upper.cend(),
                                         [](QChar up) { return up >= u'A' && up <= u'Z'; });
        if (!letters)
            return QStringLiteral("A word may hold only the letters A to Z: %1 cannot be "
                                  "typed into the puzzle.")
                .arg(characterName(ch));
    }
    if (word.size() == 1)
        return kOneLetterWord;
    return {};
}

QString clueRefusal(const QString& clue) {
    for (QChar ch : clue) {
        if (!storableInFile(ch))
            return QStringLiteral("A clue cannot hold %1: a puzzle file cannot store it.")
                .arg(characterName(ch));
    }
    return {};
}

} // namespace quillory
