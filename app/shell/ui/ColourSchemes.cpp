#include "shell/ui/ColourSchemes.h"

#include <algorithm>

namespace quillory {
namespace {

// A palette of three colours: the background, the text on it and the highlight with its
// own text, in every colour group, so that a window without the focus looks the same.
QPalette plainPalette(const QColor& back, const QColor& text, const QColor& highlight,
                      const QColor& highlightedText) {
    QPalette palette(text, back, back, back, back, text, back);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::AlternateBase, back);
        palette.setColor(group, QPalette::Button, back);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::ToolTipBase, back);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, text);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, highlightedText);
        palette.setColor(group, QPalette::Link, text);
    }
    return palette;
}

} // namespace

const QList<ColourSchemeInfo>& colourSchemes() {
    static const QList<ColourSchemeInfo> schemes = {
        {ColourScheme::Standard, QStringLiteral("standard"),
         QStringLiteral("Standard colours, as the desktop sets them.")},
        {ColourScheme::HighContrastDark, QStringLiteral("high contrast dark"),
         QStringLiteral("High contrast dark: white on black.")},
        {ColourScheme::HighContrastLight, QStringLiteral("high contrast light"),
         QStringLiteral("High contrast light: black on white.")},
        {ColourScheme::YellowOnBlack, QStringLiteral("yellow on black"),
         QStringLiteral("Yellow on black.")},
    };
    return schemes;
}

ColourScheme colourSchemeFromKey(const QString& key) {
    const auto& all = colourSchemes();
    const auto found = std::find_if(all.begin(), all.end(), [&](const ColourSchemeInfo& info) {
        return info.key.compare(key.trimmed(), Qt::CaseInsensitive) == 0;
    });
    return found == all.end() ? ColourScheme::Standard : found->scheme;
}

const ColourSchemeInfo& infoOf(ColourScheme scheme) {
    const auto& all = colourSchemes();
    return *std::find_if(all.begin(), all.end(),
                         [&](const ColourSchemeInfo& info) { return info.scheme == scheme; });
}

QPalette paletteOf(ColourScheme scheme, const QPalette& desktop) {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    switch (scheme) {
    case ColourScheme::Standard:
        return desktop;
    case ColourScheme::HighContrastDark:
        return plainPalette(black, white, QColor(0, 255, 255), black);
    case ColourScheme::HighContrastLight:
        return plainPalette(white, black, QColor(0, 0, 128), white);
    case ColourScheme::YellowOnBlack:
        return plainPalette(black, QColor(255, 255, 0), white, black);
    }
    return desktop;
}

} // namespace quillory
