#include "hosts/record/continue_question.h"

#include <array>
#include <cstring>

#include "pc/colors.h"
#include "pc/edition.h"
#include "pc/kamenicky.h"
#include "pc/key_codes.h"
#include "pc/machine.h"

namespace record {

namespace {

// The question in each edition and its two answers, by edition: the letters it shows are
// the keys it takes.
constexpr pc::Text question = {"Pokračovat ve hře? ["_k, "Continue the game? ["_k};
constexpr std::array<const char*, pc::EDITION_COUNT> yes_letters = {"A", "Y"};
constexpr std::array<const char*, pc::EDITION_COUNT> no_letters = {"N", "N"};

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

Answer answer_of(pc::KeyCode key, const char* yes, const char* no) {
    if (key == pc::KEYCODE_ESC) return Answer::start_anew;
    const char letter = upper(static_cast<char>(key & 0xFF));
    if (letter == yes[0]) return Answer::go_on;
    if (letter == no[0]) return Answer::start_anew;
    return Answer::none;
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
        const int e = static_cast<int>(pc::edition);
        print(style.text_color, pc::in_edition(question));
        print(style.highlight_color, yes_letters[e]);
        print(style.text_color, "/");
        print(style.highlight_color, no_letters[e]);
        print(style.text_color, "]");
        pc::stdout_write("\n");
        while (asked.answer == Answer::none)
            asked.answer = answer_of(pc::read_key_blocking(), yes_letters[e], no_letters[e]);
        return 0;
    });
    return asked;
}

}  // namespace record
