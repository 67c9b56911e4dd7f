#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace quillory {

// The file's bytes as text: UTF-8 (a leading byte-order mark dropped), or nothing where
// they are not.
std::optional<QString> decodeUtf8(const QByteArray& bytes);

// The JSON inside the old "ipuz(...)" wrapper, or the text itself when it has none.
QString withoutJsonpWrapper(const QString& text);

// What a clue or a title says, as the student hears it: the few HTML tags the format
// allows are dropped and its character references become their characters.
QString plainText(const QString& html);

// A square's value as text, the way the file's `block` and `empty` values compare: a
// number and the same number written as a string are one value. Nothing for null, an
// object, an array or a fraction.
std::optional<QString> labelOf(const QJsonValue& value);

} // namespace quillory
