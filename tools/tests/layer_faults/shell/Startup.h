#pragma once

// Below the window, yet it reaches up into it.
#include "shell/ui/Window.h"
