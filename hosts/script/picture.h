// The screen as the VGA shows it, saved as a PNG file: for tests, bug reports and the
// README's pictures.
#pragma once

#include <string>

#include "pc/text_screen.h"

namespace script {

// Writes the 720x400 picture of `screen` that the VGA rasteriser draws, the cursor lit if
// the screen shows it, as an 8-bit RGB PNG at `path`. Returns what went wrong, or an empty
// string.
std::string write_picture(const std::string& path, const pc::TextScreen& screen);

}  // namespace script
