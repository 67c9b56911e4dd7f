#include "platform/SettingsStore.h"

#include "platform/KeptSettings.h"

#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillory {

SettingsStore::SettingsStore(QString filePath)
    : filePath_(std::move(filePath)), kept_(KeptSettings::of(filePath_)) {}

QString SettingsStore::defaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quillory/settings.reg");
}

std::optional<DamagedSettingsNotice> SettingsStore::takeDamagedNotice() {
    return kept_->takeDamagedNotice();
}

void SettingsStore::createSettingsKey(const QString& path) {
    kept_->change([&path](Keys& keys) {
        const QString id = path.toLower();
        if (keys.contains(id))
            return false;
        keys.insert(id, Key{path, {}});
        return true;
    });
}

void SettingsStore::readSetting(const QString& path, const QString& name,
                                QVariant& regValue) const {
    kept_->read([&](const Keys& keys) {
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
    });
}

void SettingsStore::writeSetting(const QString& path, const QString& name, const QVariant& value,
                                 int type) {
    if (type != REG_SZ && type != REG_DWORD)
        return;
    Value stored{name, type, {}, 0};
    if (type == REG_SZ)
        stored.text = value.toString();
    else
        stored.number = value.toUInt();
    kept_->change([&](Keys& keys) {
        Key& key = keys[path.toLower()];
        if (key.path.isEmpty())
            key.path = path;
        for (Value& existing : key.values) {
            if (existing.name.compare(name, Qt::CaseInsensitive) == 0) {
                stored.name = existing.name;
                existing = stored;
                return true;
            }
        }
        key.values.append(stored);
        return true;
    });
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
