// The screen as text a person can read: the header line and one line per row, or one
// line of JSON with the colours too.
#pragma once

#include <string>

#include "hosts/script/script_host.h"

namespace script {

// Row `row` (from 1) as UTF-8 in the code page of the font now loaded, full width.
std::string row_text(const pc::TextScreen& screen, int row);

// "@ keys=K ms=T mode=M cursor=C,R" and then the 25 rows, trailing spaces removed.
std::string text_snapshot(const Snapshot& snapshot);

// One line: {"keys":K,"ms":T,"mode":M,"cols":W,"cursor":[C,R],"cursor_visible":B,
// "font":"builtin"|"game","text":[25 rows],"fg":[25 rows of hex digits],"bg":[...]}
std::string json_snapshot(const Snapshot& snapshot);

}  // namespace script
