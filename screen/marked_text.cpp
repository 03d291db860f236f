#include "screen/marked_text.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "pc/machine.h"

namespace kronobal {

namespace {
void set_colors(int text, int background) {
    pc::set_text_color(text);
    pc::set_background_color(background);
}

// What ends a piece of text written in one go: a mark, a line break, the end.
constexpr auto ends_span = [] {
    std::array<bool, 256> ends{};
    ends['~'] = ends['\n'] = ends[0] = true;
    return ends;
}();

// The text after formatting: each piece between marks and line breaks goes to the screen
// in one go.
void print_marked_text(ColorScheme scheme, const char* text) {
    set_colors(scheme.text, scheme.background);
    bool highlight = false;
    for (const char* at = text; *at != 0;) {
        const char* end = at;
        while (!ends_span[static_cast<unsigned char>(*end)]) ++end;
        pc::write_chars(reinterpret_cast<const std::uint8_t*>(at), static_cast<std::size_t>(end - at));
        at = end;
        if (*at == '~') {
            highlight = !highlight;
            if (highlight)
                set_colors(scheme.highlight_text, scheme.highlight_background);
            else
                set_colors(scheme.text, scheme.background);
            ++at;
        } else if (*at == '\n') {
            pc::stdout_write("\n");
            pc::pause_ms(LINE_BREAK_PAUSE_MS);
            ++at;
        }
    }
}

// The game formats only with %s and %c; those are filled in here, anything else by
// vsnprintf, which costs more than the whole rest of a turn screen. False when the format
// asks for something else (nothing is written then). Cut at the buffer's end as vsnprintf
// cuts.
bool format_simply(char (&buffer)[PRINT_BUFFER_SIZE], const char* format, va_list arguments) {
    std::size_t length = 0;
    auto add = [&](const char* text, std::size_t count) {
        count = std::min(count, PRINT_BUFFER_SIZE - 1 - length);
        std::memcpy(buffer + length, text, count);
        length += count;
    };
    for (const char* at = format; *at != 0;) {
        const char* sign = std::strchr(at, '%');
        const std::size_t plain = sign != nullptr ? static_cast<std::size_t>(sign - at) : std::strlen(at);
        add(at, plain);
        at += plain;
        if (*at == 0) break;
        switch (at[1]) {
            case 's': {
                const char* text = va_arg(arguments, const char*);
                add(text, std::strlen(text));
                break;
            }
            case 'c': {
                const char c = static_cast<char>(va_arg(arguments, int));
                add(&c, 1);
                break;
            }
            case '%': add("%", 1); break;
            default: return false;
        }
        at += 2;
    }
    buffer[length] = 0;
    return true;
}

}  // namespace

void print_marked(ColorScheme scheme, const char* format, ...) {
    char buffer[PRINT_BUFFER_SIZE];
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    if (!format_simply(buffer, format, arguments)) std::vsnprintf(buffer, sizeof buffer, format, again);
    va_end(again);
    va_end(arguments);
    print_marked_text(scheme, buffer);
}

void print_narrative(const char* text) {
    // As print_marked with "%s" would, without formatting: cut at the same length.
    if (std::strlen(text) < PRINT_BUFFER_SIZE) return print_marked_text(narrative_colors, text);
    print_marked(narrative_colors, "%s", text);
}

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
