#include "shell/ui/MainWindow.h"

#include "audio/Announcer.h"
#include "platform/SettingKeys.h"
#include "shell/ui/ColourSchemes.h"

#include <QActionGroup>
#include <QApplication>

namespace quillory {
namespace {

QList<QPair<QAction*, ColourScheme>> schemeItems(const MainMenu& menu) {
    return {{menu.mnuViewColoursStandard, ColourScheme::Standard},
            {menu.mnuViewColoursDark, ColourScheme::HighContrastDark},
            {menu.mnuViewColoursLight, ColourScheme::HighContrastLight},
            {menu.mnuViewColoursYellow, ColourScheme::YellowOnBlack}};
}

} // namespace

// View > Colours: one scheme checked at a time, kept in the settings and said aloud (or
// shown) when chosen; the window opens in the scheme last chosen.
void MainWindow::connectColourSchemes() {
    desktopPalette_ = QApplication::palette();
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const auto& [action, scheme] : schemeItems(form_.menu)) {
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, scheme = scheme] {
            applyColourScheme(scheme);
            settings_.setValue(settings::kColourScheme, infoOf(scheme).key);
            // Heard where the student listens to speech, else shown.
            const QString said = infoOf(scheme).spoken;
            if (!app_.announcer().speakAsked(said))
                dialogs_.messageBox(said, MessageButtons::Ok, MessageIcon::Information);
        });
    }
    applyColourScheme(colourSchemeFromKey(settings_.value(settings::kColourScheme)));
}

void MainWindow::applyColourScheme(ColourScheme scheme) {
    for (const auto& [action, itsScheme] : schemeItems(form_.menu))
        action->setChecked(itsScheme == scheme);
    QApplication::setPalette(paletteOf(scheme, desktopPalette_));
}

} // namespace quillory
