// The longer location descriptions, kept apart from the room table so that it stays readable.
#pragma once

#include "pc/kamenicky.h"

namespace kronobal {

inline constexpr const char* arrival_text = "0\n1\n2\n3\n4\n5"_k;
inline constexpr const char* meadow_text = "2\n1\n2\n3\n4\n5\n6"_k;
inline constexpr const char* potato_field_text = "5/1\n1\n2"_k;
inline constexpr const char* inside_crocodile_text = "1\n2\n"_k;
inline constexpr const char* robbers_den_text = "11\n1\n2"_k;
inline constexpr const char* robbers_smoking_text = "1\n2\n3\n"_k;
inline constexpr const char* gate_text = "12\n1\n2\n3\n4\n"_k;
inline constexpr const char* fortress_heart_text = "18\n1\n2\n3\n"_k;
inline constexpr const char* west_wall_text = "19\n1\n2\n\n4\n5\n6"_k;
inline constexpr const char* rock_top_text = "22\n1\n2\n3\n4\n5\n6\n7\n8\n9\n"_k;

}  // namespace kronobal
