#pragma once

#include <QString>

namespace quillory {

// True when `path` itself (not a link to it) is a folder owned by this user that nobody
// else may enter: what the single-instance lock and socket need, since whoever can write
// the folder can put a socket of their own in their place.
bool isPrivateFolder(const QString& path);

// The folder for this user's lock and socket: the runtime folder the session names, when
// it is private; else quillory-<uid> in the temporary folder, made for the user and then
// checked the same way, since another user may have made it first. Empty when neither
// can be trusted.
QString privateRuntimeFolder();

} // namespace quillory
