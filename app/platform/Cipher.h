#pragma once

#include <QString>

namespace quillory {

// Each enciphered character is a group of two decimal digits (0..99) plus this offset.
// With 28 the block is 28..127: it stays inside 7-bit ASCII, so the file survives any
// 8-bit code page, and it holds neither CR, LF nor byte 26, which some text readers
// take for the end of the file.
inline constexpr int kGroupOffset = 28;

// The key used when the caller passes none; settings may name another (see LockSettings).
inline const QString kDefaultCipherKey = QStringLiteral("BlueHarbors");

inline constexpr qint32 kErrWrongEncryption = 20001;
inline const QString kWrongEncryptionText =
    QStringLiteral("You have entered the wrong encryption string");

// The shift both directions add to and take from every character code. Each shifted
// code is written as three digits, so a key is usable only while its shift + 255 < 1000.
int cipherShift(const QString& key);
bool keyIsUsable(const QString& key);

// An empty key is replaced by `fixedKey`, and the caller's key holds it afterwards.
// Characters outside the 8-bit code page are enciphered as "?"; the empty text, or a
// key whose shift is too large, gives the empty text.
QString encipherText(const QString& text, QString& key,
                     const QString& fixedKey = kDefaultCipherKey);
// The exact inverse of encipherText. Throws RuntimeError 20001 for anything encipherText
// cannot have made, the empty text included.
QString decipherText(const QString& text, QString& key,
                     const QString& fixedKey = kDefaultCipherKey);

// Deletes every space of the text in place and returns the result.
QString removeSpaces(QString& text);

} // namespace quillory
