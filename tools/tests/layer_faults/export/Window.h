#pragma once

// The window's form model has no place in a puzzle written with no window.
#include "model/Cells.h"
