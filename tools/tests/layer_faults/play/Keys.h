#pragma once
#include "puzzle/Grid.h"
