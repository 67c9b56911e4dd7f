#pragma once

#include "puzzle/BuildServices.h"

#include <QStringList>

namespace quillory::testing {

// Records which of the layout pass, colouring, progress announcement and view builders
// were asked for, in order.
class RecordingBuildServices : public BuildServices {
public:
    void formResize() override { calls << QStringLiteral("formResize"); }
    void colourCrossword() override { calls << QStringLiteral("colourCrossword"); }
    void announceProgress() override { calls << QStringLiteral("announceProgress"); }
    void CrosswordGen() override { calls << QStringLiteral("CrosswordGen"); }
    void WordSearchWithCluesGen() override { calls << QStringLiteral("WordSearchWithCluesGen"); }
    void WordSearchGen() override { calls << QStringLiteral("WordSearchGen"); }

    QStringList calls;
};

} // namespace quillory::testing
