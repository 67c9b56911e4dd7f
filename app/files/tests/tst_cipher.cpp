#include "platform/Cipher.h"
#include "platform/RuntimeError.h"
#include "platform/TextCodec.h"

#include <QTest>

#include <variant>

using namespace quillory;

class CipherTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void everyOneCharacterText();
    void knownAnswer();
    void emptyTextAndEmptyKey();
    void damagedTextIsRefused_data();
    void damagedTextIsRefused();
    void keyShift();
    void removeSpacesChangesItsArgument();
};

namespace {

// Deciphers with the fixed key; the error number when it fails.
std::variant<QString, qint32> decipher(const QString& text) {
    try {
        QString key;
        return decipherText(text, key);
    } catch (const RuntimeError& error) {
        return error.number();
    }
}

QString encipher(const QString& text) {
    QString key;
    return encipherText(text, key);
}

} // namespace

void CipherTest::roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("enciphered"); // its length
    // With the fixed key's shift of 505, "A" is 570 and "_" is 600: "A_" gives the digits
    // 57 06 00, whose last group is below 10 and loses its leading zero on the way back.
    QTest::addRow("one character") << "A" << 2;
    QTest::addRow("two characters") << "AB" << 3;
    QTest::addRow("three characters") << "CAT" << 5;
    QTest::addRow("even length, last group below 10") << "A_" << 3;
    QTest::addRow("odd length, clue with blanks") << "It hops " << 12;
    QTest::addRow("master value") << "MOSSGLADE" << 14;
    QTest::addRow("8-bit letters") << QString::fromUtf8("Crème brûlée €5") << 23;
    QTest::addRow("control characters") << QString("a\tb\x01") << 6;
}

void CipherTest::roundTrip() {
    QFETCH(QString, text);
    QFETCH(int, enciphered);
    const QString cipher = encipher(text);
    QCOMPARE(cipher.size(), enciphered);
    for (QChar ch : cipher) {
        QVERIFY(ch.unicode() >= kGroupOffset && ch.unicode() <= kGroupOffset + 99);
        QVERIFY(ch.unicode() != 26 && ch.unicode() != 10 && ch.unicode() != 13);
    }
    QCOMPARE(std::get<QString>(decipher(cipher)), text);
}

void CipherTest::everyOneCharacterText() {
    for (int code = 0; code < 256; ++code) {
        const QString text = fromCodePage(QByteArray(1, static_cast<char>(code)));
        const QString cipher = encipher(text);
        QCOMPARE(cipher.size(), 2);
        QCOMPARE(std::get<QString>(decipher(cipher)), text);
    }
    // Two-character texts cover every last group of an even-length text, 00 to 99.
    for (int code = 0; code < 256; ++code) {
        const QString text = u'A' + fromCodePage(QByteArray(1, static_cast<char>(code)));
        QCOMPARE(std::get<QString>(decipher(encipher(text))), text);
    }
}

// "A" is code 65; 65 + 505 = 570; the groups "57" and "0" become 28 + 57 and 28 + 0.
void CipherTest::knownAnswer() {
    QCOMPARE(encipher("A"), QString(QChar(28 + 57)) + QChar(28 + 0));
    QCOMPARE(cipherShift(kDefaultCipherKey), 505);
}

void CipherTest::emptyTextAndEmptyKey() {
    QString key;
    QCOMPARE(encipherText(QString(), key), QString());
    QCOMPARE(key, kDefaultCipherKey);
    QCOMPARE(std::get<qint32>(decipher(QString())), kErrWrongEncryption);
}

void CipherTest::damagedTextIsRefused_data() {
    QTest::addColumn<QString>("text");
    const QString cat = encipher("CAT");
    QTest::addRow("a character below the block") << QString(cat).replace(1, 1, QChar(27));
    QTest::addRow("a character above the block") << QString(cat).replace(1, 1, QChar(128));
    QTest::addRow("one character only") << cat.left(1);
    // Three full groups and a single digit: seven digits cannot be cut into codes.
    QTest::addRow("a length no text enciphers to")
        << QString(QChar(28 + 57)) + QChar(28 + 25) + QChar(28 + 70) + QChar(28 + 5);
    QTest::addRow("plain text") << QString("CAT");
    QTest::addRow("a code above 255") << QString(QChar(28 + 99)).repeated(3);
}

void CipherTest::damagedTextIsRefused() {
    QFETCH(QString, text);
    const auto result = decipher(text);
    QVERIFY2(std::holds_alternative<qint32>(result), qPrintable(text));
    QCOMPARE(std::get<qint32>(result), kErrWrongEncryption);
}

void CipherTest::keyShift() {
    // Each shifted code takes three digits, so a usable key keeps its shift + 255 below 1000.
    QVERIFY(keyIsUsable(kDefaultCipherKey));
    QVERIFY(!keyIsUsable(QString()));
    // Rising codes add up: 97, then 121 and 122 added twice and once, then 123 to 126.
    QVERIFY(!keyIsUsable(QStringLiteral("ayz{|}~")));
    QString other = QStringLiteral("Harbor");
    const QString cipher = encipherText("CAT", other);
    QString fixed;
    QVERIFY(cipher != encipherText("CAT", fixed));
    QCOMPARE(decipherText(cipher, other), QStringLiteral("CAT"));
}

void CipherTest::removeSpacesChangesItsArgument() {
    QString text = QStringLiteral(" 065 066 ");
    QCOMPARE(removeSpaces(text), QStringLiteral("065066"));
    QCOMPARE(text, QStringLiteral("065066"));
}

QTEST_GUILESS_MAIN(CipherTest)
#include "tst_cipher.moc"
