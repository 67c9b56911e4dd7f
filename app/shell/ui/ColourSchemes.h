#pragma once

#include <QList>
#include <QPalette>
#include <QString>

namespace quillory {

// The colour schemes of View > Colours. Standard follows the desktop's palette, so that a
// high-contrast desktop reaches the program; the others are the program's own, for a
// student whose desktop is not set up for them.
enum class ColourScheme { Standard, HighContrastDark, HighContrastLight, YellowOnBlack };

struct ColourSchemeInfo {
    ColourScheme scheme;
    QString key;    // as kept in the settings
    QString spoken; // what the student hears on choosing it
};
const QList<ColourSchemeInfo>& colourSchemes();
// The scheme kept under `key`; Standard for an unknown key.
ColourScheme colourSchemeFromKey(const QString& key);
const ColourSchemeInfo& infoOf(ColourScheme scheme);

// The palette of a scheme; Standard gives back the desktop's.
QPalette paletteOf(ColourScheme scheme, const QPalette& desktop);

} // namespace quillory
