#include "crosswordfiles/IpuzText.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace quillory {

std::optional<QString> decodeUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString withoutJsonpWrapper(const QString& text) {
    QString inner = text.trimmed();
    if (!inner.startsWith(QLatin1String("ipuz(")))
        return text;
    if (inner.endsWith(u';'))
        inner.chop(1);
    if (!inner.endsWith(u')'))
        return text;
    return inner.mid(5, inner.size() - 6);
}

QString plainText(const QString& html) {
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression reference(
        QStringLiteral("&(#[0-9]{1,7}|#x[0-9a-fA-F]{1,6}|[a-z]+);"));
    QString text = html;
    text.replace(tag, QString());
    QString plain;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        plain += QStringView(text).sliced(from, match.capturedStart() - from);
        const QString name = match.captured(1);
        char32_t code = 0;
        if (name.startsWith(QLatin1String("#x")))
            code = name.mid(2).toUInt(nullptr, 16);
        else if (name.startsWith(u'#'))
            code = name.mid(1).toUInt();
        else
            code = name == QLatin1String("amp")    ? U'&'
                   : name == QLatin1String("lt")   ? U'<'
                   : name == QLatin1String("gt")   ? U'>'
                   : name == QLatin1String("quot") ? U'"'
                   : name == QLatin1String("apos") ? U'\''
                   : name == QLatin1String("nbsp") ? U' '
                                                   : 0;
        // An unknown name or a code that is no character stays as written.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            plain += match.captured(0);
        else
            plain += QString::fromUcs4(&code, 1);
        from = match.capturedEnd();
    }
    plain += QStringView(text).sliced(from);
    return plain.simplified();
}

std::optional<QString> labelOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || std::fabs(number) > 1e9)
        return std::nullopt;
    return QString::number(static_cast<qint64>(number));
}

} // namespace quillory
