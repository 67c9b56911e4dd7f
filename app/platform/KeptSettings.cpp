#include "platform/KeptSettings.h"

#include "platform/BoundedFileRead.h"
#include "platform/SettingsFileFormat.h"
#include "platform/WholeFileSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <cstdio>
#include <sys/stat.h>

namespace quillory {

FileStamp FileStamp::of(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, info.st_dev, info.st_ino, info.st_size,
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

std::shared_ptr<KeptSettings> KeptSettings::of(const QString& filePath) {
    static QMutex registryMutex;
    static QHash<QString, std::weak_ptr<KeptSettings>> registry;
    const QString id = QFileInfo(filePath).absoluteFilePath();
    QMutexLocker lock(&registryMutex);
    if (std::shared_ptr<KeptSettings> kept = registry.value(id).lock()) {
        kept->refresh();
        return kept;
    }
    auto kept = std::make_shared<KeptSettings>(filePath);
    registry.insert(id, kept);
    return kept;
}

KeptSettings::KeptSettings(QString filePath) : filePath_(std::move(filePath)) {
    load();
}

void KeptSettings::refresh() {
    QMutexLocker lock(&mutex_);
    if (FileStamp::of(filePath_) != stamp_)
        load();
}

// A named pipe, a device or a folder in the file's place is never read, nor is a file too
// large to be settings: each counts as damaged, and is kept aside on the first save.
void KeptSettings::load() {
    stamp_ = FileStamp::of(filePath_);
    keys_.clear();
    damaged_ = false;
    damagedReason_.clear();
    if (!stamp_.exists)
        return;
    const BoundedRead read = readRegularFile(filePath_, kSettingsFileSizeLimit);
    if (read.error == FileReadError::Missing)
        return;
    if (!read.ok()) {
        damaged_ = true;
        noticeMade_ = false;
        damagedReason_ = describeReadError(read.error, filePath_, kSettingsFileSizeLimit);
        return;
    }
    keys_ = parseSettingsFile(read.bytes, &damaged_);
    if (damaged_)
        noticeMade_ = false;
}

void KeptSettings::read(const std::function<void(const SettingsStore::Keys&)>& look) const {
    QMutexLocker lock(&mutex_);
    look(keys_);
}

// The file may have been changed by someone else since it was read: what they wrote is
// read first, so this change does not undo theirs.
void KeptSettings::change(const std::function<bool(SettingsStore::Keys&)>& edit) {
    QMutexLocker lock(&mutex_);
    if (FileStamp::of(filePath_) != stamp_)
        load();
    if (edit(keys_) || damaged_)
        save();
}

void KeptSettings::save() {
    const QFileInfo info(filePath_);
    QDir().mkpath(info.absolutePath());
    QFile::setPermissions(info.absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (damaged_)
        moveAside();
    QSaveFile file(filePath_);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(formatSettingsFile(keys_));
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        commitWhole(file);
    }
    stamp_ = FileStamp::of(filePath_);
}

// A file we could not read is kept aside rather than silently overwritten. It is renamed,
// never copied: copying would read it, and a pipe would hold the program. The user is told
// once, even when it could not be moved.
void KeptSettings::moveAside() {
    const QString aside = filePath_ + QStringLiteral(".damaged");
    QFile::remove(aside);
    const bool moved = std::rename(QFile::encodeName(filePath_).constData(),
                                   QFile::encodeName(aside).constData()) == 0;
    if (moved)
        damaged_ = false;
    if (!noticeMade_)
        notice_ = DamagedSettingsNotice{damagedReason_, moved ? aside : QString()};
    noticeMade_ = true;
}

std::optional<DamagedSettingsNotice> KeptSettings::takeDamagedNotice() {
    QMutexLocker lock(&mutex_);
    return std::exchange(notice_, std::nullopt);
}

} // namespace quillory
