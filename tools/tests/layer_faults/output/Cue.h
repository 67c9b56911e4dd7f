#pragma once
#include "audio/Announcer.h"
