#pragma once

#include "platform/Cipher.h"
#include "platform/SettingsStore.h"

#include <QString>

namespace quillory {

inline const QString kDefaultMasterValue = QStringLiteral("MOSSGLADE");

// The fixed cipher key and the master value an unlocked list carries as its password.
// A site may set its own in the settings store; absent values, and a key whose shift
// cannot be written in three digits, fall back to the defaults. Files written with one
// key can be read only with the same key.
struct LockSettings {
    QString fixedKey = kDefaultCipherKey;
    QString masterValue = kDefaultMasterValue;

    static LockSettings read(const SettingsStore& store);
};

} // namespace quillory
