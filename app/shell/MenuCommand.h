#pragma once

#include <QAction>

#include <functional>

namespace quillory {

// Runs `handler` when `action` is triggered, for as long as `context` lives. A checkable
// item toggles its own check mark before `triggered` arrives; the command logic toggles
// it itself, so the automatic toggle is undone first.
void onCommand(QAction* action, QObject* context, std::function<void()> handler);

} // namespace quillory
