#pragma once

#include <QString>

#include <optional>

namespace quillory {

// The folder of kept places: $XDG_STATE_HOME/quillory/places, or ~/.local/state/... when
// that is unset or not an absolute path. A student's half-solved puzzles are state of this
// user, not documents nor a cache that may be cleared.
QString placesFolder();

// Makes the folder and every missing folder above it readable by this user alone (0700),
// or says why it could not. A folder that is already there is left as it is.
std::optional<QString> makePrivateFolder(const QString& path);

} // namespace quillory
