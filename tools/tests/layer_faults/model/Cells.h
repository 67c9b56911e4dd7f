#pragma once
#include "editor/Panel.h"
