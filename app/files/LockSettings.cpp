#include "files/LockSettings.h"

#include "platform/Cipher.h"

namespace quillory {

LockSettings LockSettings::read(const SettingsStore& store) {
    LockSettings lock;
    if (const QString key = store.value(settings::kCipherKey); keyIsUsable(key))
        lock.fixedKey = key;
    if (const QString master = store.value(settings::kMasterPassword); !master.isEmpty())
        lock.masterValue = master;
    return lock;
}

} // namespace quillory
