// The names and descriptions of the 13 objects in every edition, indexed by ObjectId.
#pragma once

#include "model/world_model.h"

namespace kronobal {

extern const std::array<pc::Text, OBJECT_COUNT> object_names;
extern const std::array<pc::Text, OBJECT_COUNT> object_descriptions;

}  // namespace kronobal
