#pragma once

#include "platform/SettingsStore.h"

#include <QString>

#include <optional>

namespace quillory {

// How large the printed puzzle is. Standard keeps the sizes the screen has; the large
// sizes follow common large-print practice for a student with low vision.
enum class PrintSize { Standard, Large, ExtraLarge };

// What the printed pages look like besides their content.
struct PrintStyle {
    PrintSize size = PrintSize::Standard;
    // Blocked squares in solid black rather than hatched, for a teacher who wants them so.
    bool solidBlocks = false;
};

// The sizes a print size stands for, in points and twips (1440 to the inch).
struct PrintMetrics {
    qreal textPoints;   // clues, words and the worksheet head; 0: the printer's own size
    qreal titlePoints;  // the title over each page
    qreal numberPoints; // clue numbers in the squares; 0: two fifths of the square
    int leastSquare;    // twips; 0: the squares as on screen
    int mostSquare;     // twips; a small grid is not blown up past this
};

PrintMetrics printMetrics(PrintSize size);

// The name a print size goes by on the command line and in the settings: "standard",
// "large" and "extra-large"; nothing for another text.
QString printSizeName(PrintSize size);
std::optional<PrintSize> printSizeNamed(const QString& name);

// What the menu says once a size is chosen.
QString printSizeAnnouncement(PrintSize size);

// The style the settings remember; a size name they do not know counts as standard.
PrintStyle printStyleSetting(const SettingsStore& settings);

// The lines of a braille page, from the settings: 25 unless set, kept within 20 to 28.
int brailleLinesSetting(const SettingsStore& settings);
inline constexpr int kLeastBrailleLines = 20;
inline constexpr int kMostBrailleLines = 28;

} // namespace quillory
