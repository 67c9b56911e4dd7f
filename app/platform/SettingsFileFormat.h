#pragma once

#include "platform/SettingsStore.h"

#include <QByteArray>

namespace quillory {

// The settings file, in UTF-8:
//   [Software\Pellaro\Quillory\Settings]
//   "SelfVoice"="True"
//   "Count"=dword:0000000a
// A line that cannot be read is skipped and marks the file as damaged.
SettingsStore::Keys parseSettingsFile(const QByteArray& content, bool* damaged);
QByteArray formatSettingsFile(const SettingsStore::Keys& keys);

} // namespace quillory
