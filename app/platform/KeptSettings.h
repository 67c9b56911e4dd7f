#pragma once

#include "platform/SettingsStore.h"

#include <QMutex>

#include <functional>
#include <memory>
#include <sys/types.h>

namespace quillory {

// A settings file holds a few dozen values, a few kilobytes. One far larger is no settings
// file: it is refused before it is read, rather than held in memory.
inline constexpr qint64 kSettingsFileSizeLimit = 1024 * 1024;

// What identifies one version of a file on disk: a file replaced, rewritten or removed
// since it was last seen gives another stamp. Taken without opening the file.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
    static FileStamp of(const QString& path);
};

// The settings of one file as this process knows them: read once, kept, and written
// through on every change. Every store of the same file shares one, so what one of them
// writes the others read, and none of them writes back an older copy.
class KeptSettings {
public:
    // The copy kept for the file, read now when no store of the file is alive.
    static std::shared_ptr<KeptSettings> of(const QString& filePath);
    explicit KeptSettings(QString filePath);

    // Reads the file again only when it is no longer the one last read or written here:
    // another program changed it, or it was removed.
    void refresh();
    void read(const std::function<void(const SettingsStore::Keys&)>& look) const;
    // `edit` says whether it changed anything; a change, or a damaged file, is saved.
    void change(const std::function<bool(SettingsStore::Keys&)>& edit);
    std::optional<DamagedSettingsNotice> takeDamagedNotice();

private:
    void load();
    void save();
    void moveAside();

    const QString filePath_;
    mutable QMutex mutex_;
    SettingsStore::Keys keys_;
    FileStamp stamp_;       // of the file as last read or written
    bool damaged_ = false;  // the file on disk could not be read whole
    QString damagedReason_; // why, when it was refused before its lines were read
    std::optional<DamagedSettingsNotice> notice_;
    bool noticeMade_ = false; // for the damage last found
};

} // namespace quillory
