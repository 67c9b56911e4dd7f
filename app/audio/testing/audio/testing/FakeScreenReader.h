#pragma once

#include "audio/ScreenReaderVoice.h"

#include <QStringList>

namespace quillory::testing {

// A screen reader that records each message it is handed, while it listens.
class FakeScreenReader : public ScreenReaderVoice {
public:
    bool listening() const override { return isListening; }
    bool say(const QString& text) override {
        if (!isListening)
            return false;
        told.append(text);
        return true;
    }

    bool isListening = true;
    QStringList told;
};

} // namespace quillory::testing
