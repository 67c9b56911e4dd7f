#pragma once

#include "platform/SettingKeys.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace quillory {

// Value types of the store, numbered as the registry numbers them.
enum RegType : int { REG_SZ = 1, REG_DWORD = 4 };

inline const QString kSettingsKey = QStringLiteral("Software\\Pellaro\\Quillory\\Settings");

class KeptSettings;

// A settings file that could not be read: why, and where it went so that nothing in it is
// lost.
struct DamagedSettingsNotice {
    QString reason; // a sentence; empty when the file held lines that could not be read
    QString keptAs; // the damaged file's new name; empty when it could not be moved
};

// The per-user settings: keys named by their registry-style path, each holding string
// and 32-bit number values whose names are compared without regard to case. Kept in
// a small text file only the user can read. The file is read once, when the first store
// of it is made, and kept in memory; every change is written through at once. Copies of a
// store, and other stores of the same file, share what was read.
class SettingsStore {
public:
    explicit SettingsStore(QString filePath = defaultFilePath());

    // $XDG_CONFIG_HOME/quillory/settings.reg
    static QString defaultFilePath();
    const QString& filePath() const { return filePath_; }

    void createSettingsKey(const QString& path);
    // Leaves regValue as it was when the key or the value is missing; a string comes
    // back as QString, a number as quint32.
    void readSetting(const QString& path, const QString& name, QVariant& regValue) const;
    // Any type other than REG_SZ and REG_DWORD writes nothing.
    void writeSetting(const QString& path, const QString& name, const QVariant& value, int type);

    // The stored value under kSettingsKey, or nothing when it is missing or cannot be
    // read as the key's type.
    std::optional<bool> stored(const BooleanSetting& key) const;
    std::optional<QString> stored(const TextSetting& key) const;
    std::optional<int> stored(const NumberSetting& key) const;
    std::optional<double> stored(const FractionSetting& key) const;
    // The stored value, else the key's fallback; an empty text counts as missing.
    bool value(const BooleanSetting& key) const { return stored(key).value_or(key.fallback); }
    QString value(const TextSetting& key) const;
    int value(const NumberSetting& key) const { return stored(key).value_or(key.fallback); }
    double value(const FractionSetting& key) const { return stored(key).value_or(key.fallback); }
    void setValue(const BooleanSetting& key, bool value);
    void setValue(const TextSetting& key, const QString& value);
    void setValue(const NumberSetting& key, int value);
    void setValue(const FractionSetting& key, double value);

    // Why a settings file could not be read and where it was moved aside, the first time
    // it is asked after the move; nothing otherwise. The program tells the user once.
    std::optional<DamagedSettingsNotice> takeDamagedNotice();

    struct Value {
        QString name; // as first stored
        int type = REG_SZ;
        QString text;
        quint32 number = 0;
    };
    struct Key {
        QString path; // as first created
        QList<Value> values;
    };
    using Keys = QMap<QString, Key>; // by lower-cased path

private:
    QString filePath_;
    std::shared_ptr<KeptSettings> kept_;
};

// Reads a "True"/"False" value the way start-up does: from an empty regValue, and
// anything that is not one of the two words counts as absent.
std::optional<bool> readBooleanSetting(const SettingsStore& store, QVariant& regValue,
                                       const QString& name);
QString booleanText(bool value);

} // namespace quillory
