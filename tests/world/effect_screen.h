// Reading back what an effect printed: effects print at the bottom of a cleared screen, so
// the last rows of the screen are the text, without its '~' marks.
#pragma once

#include <cstdio>
#include <string>

#include "pc/codepage.h"
#include "pc/edition.h"
#include "pc/text_screen.h"
#include "tests/support/game_harness.h"

namespace effect_screen {

// A Kamenicky text as the screen shows it, decoded to UTF-8: marks gone, line breaks kept.
inline std::string plain(const std::string& kamenicky_text) {
    std::string out;
    for (const char byte : kamenicky_text) {
        if (byte == '~') continue;
        if (byte == '\n') {
            out += '\n';
            continue;
        }
        pc::append_utf8(out, pc::cell_unicode(static_cast<std::uint8_t>(byte), pc::Font::game));
    }
    return out;
}

// The same for a text in the edition being played.
inline std::string plain(const pc::Text& text) { return plain(std::string(pc::in_edition(text))); }

// A format with one %s argument, formatted as print_marked formats it.
inline std::string formatted(const char* format, const char* argument) {
    char buffer[2048];
    std::snprintf(buffer, sizeof buffer, format, argument);
    return buffer;
}
inline std::string formatted(const pc::Text& format, const pc::Text& argument) {
    return formatted(pc::in_edition(format), pc::in_edition(argument));
}

// The bottom rows of the screen, as many as `shown` has lines, joined by line breaks; so
// comparing it with plain(text) checks what a text printed after clear_screen left there.
inline std::string bottom_rows(const pc::TextScreen& screen, const std::string& shown) {
    int rows = 1;
    for (const char c : shown) rows += c == '\n';
    std::string out;
    for (int r = pc::SCREEN_ROWS - rows + 1; r <= pc::SCREEN_ROWS; ++r) {
        if (r > pc::SCREEN_ROWS - rows + 1) out += '\n';
        out += harness::row(screen, r);
    }
    return out;
}

}  // namespace effect_screen

// Checks that the screen, cleared before the effect ran, ends with exactly this Kamenicky text.
#define EXPECT_SHOWN(screen, kamenicky_text)                             \
    do {                                                                 \
        const std::string shown_ = effect_screen::plain(kamenicky_text); \
        EXPECT_EQ(effect_screen::bottom_rows((screen), shown_), shown_); \
    } while (0)
