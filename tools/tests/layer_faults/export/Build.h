#pragma once

// The window's puzzle views take the announcer: building a puzzle through them reaches sound.
#include "shell/puzzleviews/PuzzleViews.h"
