#pragma once

#include <QObject>

#include <functional>

namespace quillory {

// Asks the desktop's accessibility bus whether a screen reader is running, without
// waiting for the answer: `done` runs later on the caller's thread, with false when
// there is no session bus, no accessibility bus, or no answer within the time limit.
using ScreenReaderProbe = std::function<void(QObject* context, std::function<void(bool)> done)>;

void probeScreenReader(QObject* context, std::function<void(bool)> done);

} // namespace quillory
