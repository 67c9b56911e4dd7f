#pragma once

// Below the export and allowed to it, yet it leads on to sound.
#include "output/Cue.h"
