#pragma once

#include "output/BrailleTranslator.h"
#include "platform/SettingsStore.h"

#include <QByteArray>

namespace quillory {

// Unified English Braille grade 2, shown in North American Braille ASCII.
inline const QString kDefaultBrailleTable = QStringLiteral("en-us-brf.dis,en-ueb-g2.ctb");

// The table list of the "BrailleTable" setting, or the default. A setting that names only
// translation tables gets the Braille ASCII display table in front, so that the result is
// always one character per cell.
QString brailleTableSetting(const SettingsStore& settings);

// The braille translator of the product: liblouis with a table list.
class LouisTranslator : public BrailleTranslator {
public:
    explicit LouisTranslator(const QString& tableList);

    // False when liblouis cannot find or compile the tables.
    bool isReady() const;
    const QString& tableList() const { return tableList_; }
    QString translate(const QString& text) override;
    QString translateUncontracted(const QString& text) override;

private:
    QString translateWith(const QString& text, int mode);

    QString tableList_;
    QByteArray tables_;
};

} // namespace quillory
