#pragma once
#include "play/Keys.h"
