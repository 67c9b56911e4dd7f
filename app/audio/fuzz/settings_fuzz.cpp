#include "audio/SpeechSettings.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

// Whatever the settings file holds, the speech settings read from it are numbers inside
// their ranges: a value the engine would be handed unchecked is a fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.reg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    const quillory::SettingsStore store(path);
    const quillory::SpeechSettings read = quillory::readSpeechSettings(store);
    const auto inside = [](double value, double low, double high) {
        return std::isfinite(value) && value >= low && value <= high;
    };
    if (!inside(read.rate, -1, 1) || !inside(read.pitch, -1, 1) || !inside(read.volume, 0, 1))
        __builtin_trap();
    return 0;
}
