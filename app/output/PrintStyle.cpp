#include "output/PrintStyle.h"

#include <algorithm>

namespace quillory {
namespace {

// Twips of a length in millimetres, rounded up so that a square is never under it.
constexpr int twipsOfMm(int mm) {
    return (mm * 14400 + 253) / 254;
}

} // namespace

PrintMetrics printMetrics(PrintSize size) {
    switch (size) {
    case PrintSize::Large:
        return {18, 24, 12, twipsOfMm(12), twipsOfMm(16)};
    case PrintSize::ExtraLarge:
        return {24, 28, 14, twipsOfMm(14), twipsOfMm(18)};
    case PrintSize::Standard:
        break;
    }
    return {0, 18, 0, 0, 0};
}

QString printSizeName(PrintSize size) {
    switch (size) {
    case PrintSize::Large:
        return QStringLiteral("large");
    case PrintSize::ExtraLarge:
        return QStringLiteral("extra-large");
    case PrintSize::Standard:
        break;
    }
    return QStringLiteral("standard");
}

std::optional<PrintSize> printSizeNamed(const QString& name) {
    for (PrintSize size : {PrintSize::Standard, PrintSize::Large, PrintSize::ExtraLarge}) {
        if (name.trimmed().compare(printSizeName(size), Qt::CaseInsensitive) == 0)
            return size;
    }
    return std::nullopt;
}

QString printSizeAnnouncement(PrintSize size) {
    switch (size) {
    case PrintSize::Large:
        return QStringLiteral("Large print: clues in 18 point, squares of 12 millimetres.");
    case PrintSize::ExtraLarge:
        return QStringLiteral("Extra large print: clues in 24 point, squares of 14 millimetres.");
    case PrintSize::Standard:
        break;
    }
    return QStringLiteral("Standard print.");
}

PrintStyle printStyleSetting(const SettingsStore& settings) {
    return {printSizeNamed(settings.value(settings::kPrintSize)).value_or(PrintSize::Standard),
            settings.value(settings::kPrintSolidBlocks)};
}

int brailleLinesSetting(const SettingsStore& settings) {
    return std::clamp(settings.value(settings::kEmbossLinesPerPage), kLeastBrailleLines,
                      kMostBrailleLines);
}

} // namespace quillory
