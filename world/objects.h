// The names and descriptions of the 13 objects, indexed by ObjectId.
#pragma once

#include "game/world_model.h"
