#include "output/LouisTranslator.h"

#include <liblouis/liblouis.h>

#include <vector>

namespace quillory {
namespace {

static_assert(sizeof(widechar) == 2 || sizeof(widechar) == 4);

// North American Braille ASCII has 64 cells, 0x20 to 0x5F; the lower-case range shows the
// same cells. Anything else is no cell at all and becomes a blank.
QChar brailleAscii(char32_t code) {
    if (code >= 0x60 && code <= 0x7F)
        code -= 0x20;
    return code >= 0x20 && code <= 0x5F ? QChar(static_cast<char16_t>(code)) : QChar(u' ');
}

} // namespace

QString brailleTableSetting(const SettingsStore& settings) {
    const QString tables = settings.value(settings::kBrailleTable).trimmed();
    if (tables.isEmpty())
        return kDefaultBrailleTable;
    return tables.contains(QLatin1String(".dis")) ? tables
                                                  : QStringLiteral("en-us-brf.dis,") + tables;
}

LouisTranslator::LouisTranslator(const QString& tableList)
    : tableList_(tableList), tables_(tableList.toLocal8Bit()) {}

bool LouisTranslator::isReady() const {
    return lou_getTable(tables_.constData()) != nullptr;
}

QString LouisTranslator::translate(const QString& text) {
    return translateWith(text, 0);
}

QString LouisTranslator::translateUncontracted(const QString& text) {
    return translateWith(text, noContractions);
}

QString LouisTranslator::translateWith(const QString& text, int mode) {
    if (text.isEmpty())
        return {};
    const std::u32string codes = text.toStdU32String();
    std::vector<widechar> in(codes.begin(), codes.end());
    // Contractions shrink the text; signs for capitals and numbers can more than double it.
    std::vector<widechar> out(in.size() * 4 + 32);
    int inLength = static_cast<int>(in.size());
    int outLength = static_cast<int>(out.size());
    if (!lou_translateString(tables_.constData(), in.data(), &inLength, out.data(), &outLength,
                             nullptr, nullptr, mode))
        return {};
    QString cells;
    cells.reserve(outLength);
    for (int i = 0; i < outLength; ++i)
        cells += brailleAscii(out[static_cast<size_t>(i)]);
    return cells;
}

} // namespace quillory
