#pragma once

// The one route to audio that is still open.
#include "shell/puzzleviews/PuzzleViews.h"
