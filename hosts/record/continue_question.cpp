#include "hosts/record/continue_question.h"

#include <cstring>

#include "pc/colors.h"
#include "pc/kamenicky.h"
#include "pc/key_codes.h"
#include "pc/machine.h"

namespace record {

namespace {

Answer answer_of(pc::KeyCode key) {
    if (key == pc::KEYCODE_ESC) return Answer::start_anew;
    switch (key & 0xFF) {
        case 'a':
        case 'A': return Answer::go_on;
        case 'n':
        case 'N': return Answer::start_anew;
        default: return Answer::none;
    }
}

// As the game prints: the characters in the colour, a line break as standard output's.
void print(int color, const char* text) {
    pc::set_text_color(color);
    pc::write_chars(reinterpret_cast<const std::uint8_t*>(text), std::strlen(text));
}

}  // namespace

Asked ask_to_go_on(pc::Host& host, const QuestionStyle& style) {
    Asked asked;
    asked.exit_status = pc::run_machine(host, [&] {
        if (style.load_font) style.load_font();
        pc::set_cursor_type(pc::CURSOR_HIDDEN);
        pc::set_text_color(pc::LIGHT_GREY);
        pc::set_background_color(pc::BLACK);
        pc::clear_text_screen();
        // Laid out as the game asks whether to quit: from the bottom row, scrolled up by its
        // line breaks, the letters to press highlighted.
        pc::move_cursor(1, pc::SCREEN_ROWS);
        pc::stdout_write("\n\n");
        print(style.text_color, "Pokračovat ve hře? ["_k);
        print(style.highlight_color, "A");
        print(style.text_color, "/");
        print(style.highlight_color, "N");
        print(style.text_color, "]");
        pc::stdout_write("\n");
        while (asked.answer == Answer::none) asked.answer = answer_of(pc::read_key_blocking());
        return 0;
    });
    return asked;
}

}  // namespace record
