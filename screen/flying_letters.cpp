#include "screen/flying_letters.h"

#include <cstring>

#include "pc/colors.h"
#include "pc/machine.h"
#include "screen/screen_font.h"

namespace kronobal {

std::array<FlyingLetter, MAX_FLYING_LETTERS> flying_letters{};

namespace {

constexpr int flying_colors[] = {pc::WHITE,      pc::YELLOW,      pc::LIGHT_MAGENTA, pc::MAGENTA,  pc::LIGHT_GREY,
                                 pc::LIGHT_BLUE, pc::LIGHT_GREEN, pc::LIGHT_CYAN,    pc::LIGHT_RED};
constexpr int FLYING_COLOR_COUNT = static_cast<int>(std::size(flying_colors));
static_assert(FLYING_COLOR_COUNT == 9);

std::int16_t toward(std::int16_t from, std::int16_t to) {
    if (from < to) return static_cast<std::int16_t>(from + 1);
    if (from > to) return static_cast<std::int16_t>(from - 1);
    return from;
}

void write_at(int column, int row, std::uint8_t character) {
    pc::move_cursor(column, row);
    pc::write_char(character);
}

}  // namespace

int random_color() { return flying_colors[pc::random_index(FLYING_COLOR_COUNT)]; }

void init_letter(FlyingLetter& letter, int target_x, int target_y, std::uint8_t character) {
    const int width = pc::mode_columns(pc::video_mode());
    letter.target_x = static_cast<std::int16_t>(target_x);
    letter.target_y = static_cast<std::int16_t>(target_y);
    letter.character = character;
    letter.x = static_cast<std::int16_t>(pc::random_index(width - 1) + 1);
    letter.y = static_cast<std::int16_t>(pc::random_index(pc::SCREEN_ROWS - 1) + 1);
}

void step_letter(FlyingLetter& letter) {
    write_at(letter.x, letter.y, ' ');
    letter.x = toward(letter.x, letter.target_x);
    letter.y = toward(letter.y, letter.target_y);
    write_at(letter.x, letter.y, static_cast<std::uint8_t>(letter.character));
}

void fly_text(int step_delay, const char* text) {
    const int length = static_cast<int>(std::strlen(text));
    pc::set_video_mode(length >= WIDE_LINE_LENGTH ? 3 : 1);
    pc::set_cursor_type(pc::CURSOR_HIDDEN);
    load_screen_font();
    const int width = pc::screen_width();

    for (int i = 0; i < length; ++i)
        init_letter(flying_letters[i], i + (width - length) / 2, FLYING_ROW, static_cast<std::uint8_t>(text[i]));
    pc::set_background_color(pc::BLACK);
    pc::set_text_color(random_color());

    // Twice the passes at half the pause in 80 columns: a line takes as long in both modes.
    const int pause = width == 40 ? step_delay : step_delay / 2;
    for (int pass = 0; pass < width; ++pass) {
        for (int i = 0; i < length; ++i) {
            step_letter(flying_letters[i]);
            pc::pause_ms(pause);
        }
    }
    pc::pause_ms(ARRIVED_PAUSE_MS);
    scroll_screen_away();
}

void scroll_screen_away() {
    pc::move_cursor(1, pc::SCREEN_ROWS);
    for (int line = 0; line < pc::SCREEN_ROWS; ++line) {
        pc::console_line_feed();
        pc::pause_ms(SCROLL_OUT_PAUSE_MS);
    }
}

}  // namespace kronobal
