#pragma once

#include <QByteArray>
#include <QString>

namespace quillory {

// The program's 8-bit text: Windows-1252, with its five undefined bytes mapped to the
// C1 control characters of the same code, so every byte is one character and back.
QString fromCodePage(const QByteArray& bytes);
// Characters outside the code page become "?".
QByteArray toCodePage(const QString& text);

} // namespace quillory
