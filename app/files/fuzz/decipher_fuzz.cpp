#include "platform/Cipher.h"
#include "platform/RuntimeError.h"
#include "platform/TextCodec.h"

// Whatever deciphers must encipher back to the same text: the cipher has one form per text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = quillory::fromCodePage(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    try {
        QString key;
        const QString plain = quillory::decipherText(text, key);
        if (quillory::encipherText(plain, key) != text)
            __builtin_trap();
    } catch (const quillory::RuntimeError&) {
    }
    return 0;
}
