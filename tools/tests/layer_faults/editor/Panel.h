#pragma once
#include "model/Cells.h"
