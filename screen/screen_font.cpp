#include "screen/screen_font.h"

#include "pc/data_file.h"
#include "pc/machine.h"

namespace kronobal {

std::array<std::uint8_t, FONT_FILE_SIZE> font_buffer{};
int font_loaded = 0;

void read_font_file() {
    // A file that opens but cannot be read leaves the buffer blank and still counts.
    font_loaded = pc::read_data_file("zodid.fnt", font_buffer.data(), font_buffer.size()) >= 0 ? 1 : 0;
}

void load_screen_font() {
    if (font_loaded == 0) read_font_file();
    if (font_loaded == 0) return;
    pc::load_user_font(font_buffer.data() + FONT_HEADER_SIZE);
}

void restore_screen_font() { pc::load_builtin_font(); }

void forget_screen_font() {
    font_buffer.fill(0);
    font_loaded = 0;
}

}  // namespace kronobal
