#pragma once

#include "crosswordfiles/StandardCrossword.h"

#include <QByteArray>
#include <QIODevice>

#include <optional>

namespace quillory {

// Reads the device to its end, but never more than maxBytes: a larger input is refused
// before it fills the memory. `refusal` says why nothing came back.
std::optional<QByteArray> readCapped(QIODevice& device, qint64 maxBytes,
                                     CrosswordFileRead& refusal);

} // namespace quillory
