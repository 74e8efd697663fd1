#include "engine/core/math.h"
