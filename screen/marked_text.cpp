#include "screen/marked_text.h"

#include <cstdarg>
#include <cstdio>

#include "pc/machine.h"

namespace kronobal {

namespace {
void set_colors(int text, int background) {
    pc::set_text_color(text);
    pc::set_background_color(background);
}
}  // namespace

void print_marked(ColorScheme scheme, const char* format, ...) {
    char buffer[PRINT_BUFFER_SIZE];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);

    set_colors(scheme.text, scheme.background);
    bool highlight = false;
    for (const char* at = buffer; *at != 0; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte == '~') {
            highlight = !highlight;
            if (highlight)
                set_colors(scheme.highlight_text, scheme.highlight_background);
            else
                set_colors(scheme.text, scheme.background);
        } else if (byte == '\n') {
            pc::stdout_write("\n");
            pc::pause_ms(LINE_BREAK_PAUSE_MS);
        } else {
            pc::write_char(byte);
        }
    }
}

void print_narrative(const char* text) { print_marked(narrative_colors, "%s", text); }

void clear_screen(int text_color, int background_color) {
    set_colors(text_color, background_color);
    pc::clear_text_screen();
    pc::move_cursor(1, pc::SCREEN_ROWS);
}

pc::KeyCode read_key() {
    pc::KeyCode key = pc::read_key_blocking();
    if ((key & 0xFF) == 0xFF) key &= 0xFF00;
    return key;
}

unsigned char key_letter(pc::KeyCode key) {
    const auto character = static_cast<unsigned char>(key & 0xFF);
    return character >= 'a' && character <= 'z' ? static_cast<unsigned char>(character - 'a' + 'A') : character;
}

}  // namespace kronobal
