#include "platform/SettingsFileFormat.h"

#include <QHash>
#include <QStringList>

namespace quillory {
namespace {

QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar ch : text) {
        if (ch == u'\\' || ch == u'"')
            out += u'\\';
        if (ch == u'\n')
            out += QStringLiteral("\\n");
        else if (ch == u'\r')
            out += QStringLiteral("\\r");
        else
            out += ch;
    }
    return out + u'"';
}

// Reads a quoted text starting at pos; leaves pos after the closing quote.
std::optional<QString> unquote(const QString& line, qsizetype& pos) {
    if (pos >= line.size() || line[pos] != u'"')
        return std::nullopt;
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        QChar ch = line[pos];
        if (ch == u'"') {
            ++pos;
            return out;
        }
        if (ch == u'\\') {
            if (++pos >= line.size())
                return std::nullopt;
            ch = line[pos];
            out += ch == u'n' ? QChar(u'\n') : ch == u'r' ? QChar(u'\r') : ch;
        } else {
            out += ch;
        }
    }
    return std::nullopt;
}

std::optional<SettingsStore::Value> parseValue(const QString& line) {
    qsizetype pos = 0;
    const auto name = unquote(line, pos);
    if (!name || pos >= line.size() || line[pos] != u'=')
        return std::nullopt;
    ++pos;
    SettingsStore::Value value{*name, REG_SZ, {}, 0};
    if (line.mid(pos).startsWith(QLatin1String("dword:"))) {
        const QString digits = line.mid(pos + 6);
        bool ok = false;
        value.type = REG_DWORD;
        value.number = digits.toUInt(&ok, 16);
        if (!ok || digits.size() != 8)
            return std::nullopt;
        return value;
    }
    const auto text = unquote(line, pos);
    if (!text || pos != line.size())
        return std::nullopt;
    value.text = *text;
    return value;
}

} // namespace

// One pass over the lines; a value is found again by its name in constant time, so a file
// of many values reads in time that grows with its size, not with its square.
SettingsStore::Keys parseSettingsFile(const QByteArray& content, bool* damaged) {
    SettingsStore::Keys keys;
    // Where each value sits in its key's list, by key and case-folded name.
    QHash<QString, QHash<QString, qsizetype>> places;
    SettingsStore::Key* current = nullptr;
    QString currentId;
    bool bad = false;
    const QString text = QString::fromUtf8(content);
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']') && line.size() > 2) {
            const QString path = line.mid(1, line.size() - 2);
            currentId = path.toLower();
            current = &keys[currentId];
            current->path = path;
            continue;
        }
        const auto value = current ? parseValue(line) : std::nullopt;
        if (!value) {
            bad = true;
            continue;
        }
        QHash<QString, qsizetype>& place = places[currentId];
        const QString nameId = value->name.toCaseFolded();
        if (const auto found = place.constFind(nameId); found != place.constEnd()) {
            current->values[*found] = *value;
        } else {
            place.insert(nameId, current->values.size());
            current->values.append(*value);
        }
    }
    if (content.contains('\0') || text.contains(QChar::ReplacementCharacter))
        bad = true;
    if (damaged)
        *damaged = bad;
    return keys;
}

QByteArray formatSettingsFile(const SettingsStore::Keys& keys) {
    QString out = QStringLiteral("; Quillory settings\n");
    for (const auto& key : keys) {
        out += u'[' + key.path + QStringLiteral("]\n");
        for (const auto& value : key.values) {
            out += quoted(value.name) + u'=';
            if (value.type == REG_DWORD)
                out += QStringLiteral("dword:%1").arg(value.number, 8, 16, QChar(u'0'));
            else
                out += quoted(value.text);
            out += u'\n';
        }
    }
    return out.toUtf8();
}

} // namespace quillory
