#include "platform/Cipher.h"

#include "platform/RuntimeError.h"
#include "platform/TextCodec.h"

namespace quillory {
namespace {

constexpr int kMaxShifted = 999;
constexpr int kMaxCode = 255;

[[noreturn]] void wrongEncryption() {
    throw RuntimeError(kErrWrongEncryption, kWrongEncryptionText);
}

const QString& chosenKey(QString& key, const QString& fixedKey) {
    if (key.isEmpty())
        key = fixedKey;
    return key;
}

// Every character but the last is a full group of two digits; the last one is a single
// digit when the text's digit count was odd, and may have lost its leading zero when it
// was even. Three digits per character make the two cases tell themselves apart.
QByteArray digitsOf(const QString& codes) {
    QByteArray digits;
    digits.reserve(codes.size() * 2 + 1);
    for (qsizetype j = 0; j < codes.size(); ++j) {
        const int d = codes[j].unicode() - kGroupOffset;
        if (d < 0 || d > 99)
            wrongEncryption();
        if (j + 1 < codes.size() || d >= 10)
            digits.append(static_cast<char>('0' + d / 10));
        digits.append(static_cast<char>('0' + d % 10));
    }
    if (digits.size() % 3 == 2)
        digits.insert(digits.size() - 1, '0');
    if (digits.size() % 3 != 0)
        wrongEncryption();
    return digits;
}

} // namespace

int cipherShift(const QString& key) {
    const QByteArray codes = toCodePage(key);
    if (codes.isEmpty())
        return 0;
    int s = static_cast<unsigned char>(codes[0]);
    for (qsizetype i = 1; i < codes.size(); ++i) {
        const int c = static_cast<unsigned char>(codes[i]);
        const int p = static_cast<unsigned char>(codes[i - 1]);
        // Four rules in this order, each seeing the shift the one before left: the
        // subtraction is tried twice, and a rising key code can be added twice.
        if (c <= p && s - c >= 0)
            s -= c;
        if (c <= p && s - c >= 0)
            s -= c;
        if (c >= p && c >= s)
            s += c;
        if (c >= p && c < s)
            s += c;
    }
    return s;
}

bool keyIsUsable(const QString& key) {
    return !key.isEmpty() && cipherShift(key) + kMaxCode <= kMaxShifted;
}

QString encipherText(const QString& text, QString& key, const QString& fixedKey) {
    const int s = cipherShift(chosenKey(key, fixedKey));
    if (text.isEmpty() || s + kMaxCode > kMaxShifted)
        return {};
    QByteArray digits;
    digits.reserve(text.size() * 3);
    for (char byte : toCodePage(text)) {
        const int v = s + static_cast<unsigned char>(byte);
        digits.append(static_cast<char>('0' + v / 100));
        digits.append(static_cast<char>('0' + v / 10 % 10));
        digits.append(static_cast<char>('0' + v % 10));
    }
    QString out;
    out.reserve((digits.size() + 1) / 2);
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        int g = digits[i] - '0';
        if (i + 1 < digits.size())
            g = g * 10 + (digits[i + 1] - '0');
        out.append(QChar(kGroupOffset + g));
    }
    return out;
}

QString decipherText(const QString& text, QString& key, const QString& fixedKey) {
    const int s = cipherShift(chosenKey(key, fixedKey));
    // n characters encipher to 3n/2 or (3n+1)/2: never to a length of the form 3k + 1.
    if (text.isEmpty() || text.size() % 3 == 1)
        wrongEncryption();
    const QByteArray digits = digitsOf(text);
    QByteArray codes;
    codes.reserve(digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); i += 3) {
        const int v = (digits[i] - '0') * 100 + (digits[i + 1] - '0') * 10 + (digits[i + 2] - '0');
        const int code = v - s;
        if (code < 0 || code > kMaxCode)
            wrongEncryption();
        codes.append(static_cast<char>(code));
    }
    return fromCodePage(codes);
}

QString removeSpaces(QString& text) {
    text.remove(u' ');
    return text;
}

} // namespace quillory
