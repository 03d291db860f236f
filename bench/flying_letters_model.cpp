#include "bench/flying_letters_model.h"

#include <cstring>

#include "pc/machine.h"

namespace bench {

namespace {

struct Letter {
    int x, y, target_x, target_y;
    unsigned char character;
};

int toward(int from, int to) { return from < to ? from + 1 : from > to ? from - 1 : from; }

}  // namespace

int fly_letters(const char* text, int step_delay_ms, int steps) {
    const int length = static_cast<int>(std::strlen(text));
    pc::set_video_mode(length >= 36 ? 3 : 1);
    pc::set_cursor_type(pc::CURSOR_HIDDEN);
    const int width = pc::screen_width();
    Letter letters[81];
    for (int i = 0; i < length; ++i) {
        letters[i].target_x = i + (width - length) / 2;
        letters[i].target_y = 21;
        letters[i].character = static_cast<unsigned char>(text[i]);
        letters[i].x = pc::random_index(width - 1) + 1;
        letters[i].y = pc::random_index(24) + 1;
    }
    pc::set_background_color(0);
    pc::set_text_color(14);
    const int pause = width == 40 ? step_delay_ms : step_delay_ms / 2;
    int made = 0;
    for (int pass = 0; pass < width; ++pass) {
        for (int i = 0; i < length; ++i) {
            if (made == steps) return made;
            Letter& letter = letters[i];
            pc::move_cursor(letter.x, letter.y);
            pc::write_char(' ');
            letter.x = toward(letter.x, letter.target_x);
            letter.y = toward(letter.y, letter.target_y);
            pc::move_cursor(letter.x, letter.y);
            pc::write_char(letter.character);
            pc::pause_ms(pause);
            ++made;
        }
    }
    return made;
}

}  // namespace bench
