#include "files/LockSettings.h"

#include "files/Cipher.h"

namespace quillory {

LockSettings LockSettings::read(const SettingsStore& store) {
    LockSettings lock;
    QVariant regValue = QString();
    store.readSetting(kSettingsKey, kCipherKeySetting, regValue);
    if (const QString key = regValue.toString(); keyIsUsable(key))
        lock.fixedKey = key;
    regValue = QString();
    store.readSetting(kSettingsKey, kMasterValueSetting, regValue);
    if (const QString master = regValue.toString(); !master.isEmpty())
        lock.masterValue = master;
    return lock;
}

} // namespace quillory
