#include "platform/SettingsStore.h"

#include "platform/SettingsFileFormat.h"
#include "platform/WholeFileSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillory {

SettingsStore::SettingsStore(QString filePath) : filePath_(std::move(filePath)) {}

QString SettingsStore::defaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quillory/settings.reg");
}

SettingsStore::Keys SettingsStore::load(bool* damaged) const {
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseSettingsFile(file.readAll(), damaged);
}

void SettingsStore::save(const Keys& keys, bool damaged) const {
    const QFileInfo info(filePath_);
    QDir().mkpath(info.absolutePath());
    QFile::setPermissions(info.absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A file we could not read is kept aside rather than silently overwritten.
    if (damaged) {
        const QString aside = filePath_ + QStringLiteral(".damaged");
        QFile::remove(aside);
        if (QFile::rename(filePath_, aside))
            movedAside_ = aside;
    }
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(formatSettingsFile(keys));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    commitWhole(file);
}

QString SettingsStore::takeDamagedNotice() {
    return std::exchange(movedAside_, QString());
}

void SettingsStore::createSettingsKey(const QString& path) {
    bool damaged = false;
    Keys keys = load(&damaged);
    const QString id = path.toLower();
    if (keys.contains(id) && !damaged)
        return;
    if (!keys.contains(id))
        keys.insert(id, Key{path, {}});
    save(keys, damaged);
}

void SettingsStore::readSetting(const QString& path, const QString& name,
                                QVariant& regValue) const {
    const Keys keys = load();
    const auto key = keys.constFind(path.toLower());
    if (key == keys.constEnd())
        return;
    for (const Value& value : key->values) {
        if (value.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (value.type == REG_SZ)
            regValue = value.text;
        else if (value.type == REG_DWORD)
            regValue = value.number;
        return;
    }
}

void SettingsStore::writeSetting(const QString& path, const QString& name, const QVariant& value,
                                 int type) {
    if (type != REG_SZ && type != REG_DWORD)
        return;
    bool damaged = false;
    Keys keys = load(&damaged);
    Key& key = keys[path.toLower()];
    if (key.path.isEmpty())
        key.path = path;
    Value stored{name, type, {}, 0};
    if (type == REG_SZ)
        stored.text = value.toString();
    else
        stored.number = value.toUInt();
    for (Value& existing : key.values) {
        if (existing.name.compare(name, Qt::CaseInsensitive) == 0) {
            stored.name = existing.name;
            existing = stored;
            save(keys, damaged);
            return;
        }
    }
    key.values.append(stored);
    save(keys, damaged);
}

std::optional<bool> SettingsStore::stored(const BooleanSetting& key) const {
    QVariant value;
    return readBooleanSetting(*this, value, key.name);
}

std::optional<QString> SettingsStore::stored(const TextSetting& key) const {
    QVariant value;
    readSetting(kSettingsKey, key.name, value);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

std::optional<int> SettingsStore::stored(const NumberSetting& key) const {
    QVariant value;
    readSetting(kSettingsKey, key.name, value);
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<double> SettingsStore::stored(const FractionSetting& key) const {
    QVariant value;
    readSetting(kSettingsKey, key.name, value);
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    // "nan" reads as a number and passes any clamp; "inf" would be clamped to a limit the
    // user never chose. Neither is a setting.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return std::clamp(number, key.low, key.high);
}

QString SettingsStore::value(const TextSetting& key) const {
    const QString text = stored(key).value_or(QString());
    return text.isEmpty() ? key.fallback : text;
}

void SettingsStore::setValue(const BooleanSetting& key, bool value) {
    writeSetting(kSettingsKey, key.name, booleanText(value), REG_SZ);
}

void SettingsStore::setValue(const TextSetting& key, const QString& value) {
    writeSetting(kSettingsKey, key.name, value, REG_SZ);
}

void SettingsStore::setValue(const FractionSetting& key, double value) {
    writeSetting(kSettingsKey, key.name, QString::number(value, 'f', 2), REG_SZ);
}

void SettingsStore::setValue(const NumberSetting& key, int value) {
    writeSetting(kSettingsKey, key.name, value, REG_DWORD);
}

std::optional<bool> readBooleanSetting(const SettingsStore& store, QVariant& regValue,
                                       const QString& name) {
    regValue = QString();
    store.readSetting(kSettingsKey, name, regValue);
    if (regValue.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = regValue.toString();
    if (text == QLatin1String("True"))
        return true;
    if (text == QLatin1String("False"))
        return false;
    return std::nullopt;
}

QString booleanText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace quillory
