#include "shell/Enlargement.h"

#include "shell/ScreenScaling.h"

#include <algorithm>
#include <array>

namespace quillory {
namespace {

constexpr std::array<int, 11> kSteps = {70, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

// A stored size that is not one of the steps (edited by hand, or from another version)
// counts as the nearest step.
int nearestStep(int percent) {
    return *std::min_element(kSteps.begin(), kSteps.end(), [percent](int a, int b) {
        return std::abs(a - percent) < std::abs(b - percent);
    });
}

} // namespace

Enlargement::Enlargement(SettingsStore& settings) : settings_(settings) {
    if (const auto stored = settings_.stored(settings::kEnlargement))
        percent_ = nearestStep(*stored);
}

double Enlargement::larger() {
    return step(+1);
}

double Enlargement::smaller() {
    return step(-1);
}

double Enlargement::step(int direction) {
    const auto at = std::find(kSteps.begin(), kSteps.end(), percent_);
    const auto next = at + direction;
    if (next < kSteps.begin() || next >= kSteps.end())
        return 1.0;
    const int before = percent_;
    percent_ = *next;
    settings_.setValue(settings::kEnlargement, percent_);
    return double(percent_) / before;
}

bool changeEnlargement(int direction, Enlargement& enlargement, MainFormModel& form,
                       Announcer& audio, ModalDialogs& dialogs) {
    const double ratio = direction > 0 ? enlargement.larger() : enlargement.smaller();
    if (ratio == 1.0) {
        const QString text = direction > 0
                                 ? QStringLiteral("Everything is already as large as it can be.")
                                 : QStringLiteral("Everything is already as small as it can be.");
        if (audio.selfVoicing)
            audio.announce(Cue::spoken(text));
        else
            dialogs.messageBox(text, MessageButtons::Ok, MessageIcon::Information);
        return false;
    }
    enlargeControls(ratio, form);
    audio.announce(Cue::spoken(QStringLiteral("Everything is shown at ") +
                               QString::number(enlargement.percent()) +
                               QStringLiteral(" percent.")));
    return true;
}

} // namespace quillory
