#include "hosts/terminal/key_input.h"

#include <curses.h>

#include <string_view>

#include "hosts/terminal/background_answer.h"
#include "pc/codepage.h"
#include "pc/key_codes.h"

namespace terminal {

namespace {

constexpr std::uint32_t ESC = 27;
constexpr std::uint32_t DEL = 127;

bool is_ascii_letter(std::uint32_t code) { return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z'); }

bool is_character(const std::optional<TerminalInput>& input, std::uint32_t code) {
    return input && !input->function_key && input->code == code;
}

// After Esc [: parameter and intermediate bytes up to the final byte (0x40-0x7E). Says
// whether the sequence was a cursor position report: digits and a semicolon, then R.
bool skip_control_sequence(const NextInput& next) {
    bool position_parameters = true;
    for (auto input = next(); input; input = next()) {
        if (input->function_key || input->status_reply) return false;
        if (input->code >= 0x40 && input->code <= 0x7E) return position_parameters && input->code == 'R';
        position_parameters = position_parameters && ((input->code >= '0' && input->code <= '9') || input->code == ';');
    }
    return false;
}

// After Esc ]: the rest of an operating system command, up to BEL or ESC \\, its text
// reported where it is the background's colour. Returns the input after it, where that
// was read to find its end.
std::optional<TerminalInput> take_command(const NextInput& next, const TerminalAnswers& answers) {
    constexpr std::uint32_t BEL = 7;
    char text[64];
    std::size_t length = 0;
    bool whole = false;
    std::optional<TerminalInput> input = next();
    for (; input && !input->function_key && !input->status_reply; input = next()) {
        if (input->code == BEL || input->code == ESC) {
            const bool bel = input->code == BEL;
            input = next();
            whole = bel || is_character(input, '\\');
            if (whole && !bel) input = next();
            break;
        }
        // Longer than any colour: kept short, it is no background's.
        if (length < sizeof text) text[length++] = input->code < 0x80 ? static_cast<char>(input->code) : '?';
    }
    if (whole && length < sizeof text && answers.background) {
        if (const auto black = background_is_black(std::string_view(text, length))) answers.background(*black);
    }
    return input;
}

std::optional<pc::KeyCode> function_key_code(int key) {
    switch (key) {
        case KEY_UP: return pc::KEYCODE_UP;
        case KEY_DOWN: return pc::KEYCODE_DOWN;
        case KEY_LEFT: return pc::KEYCODE_LEFT;
        case KEY_RIGHT: return pc::KEYCODE_RIGHT;
        case KEY_ENTER: return pc::KEYCODE_ENTER;
        case KEY_BACKSPACE: return pc::KEYCODE_BACKSPACE;
        default: break;
    }
    if (key >= KEY_F(1) && key <= KEY_F(10)) return pc::function_key(key - KEY_F0);
    return std::nullopt;
}

std::optional<pc::KeyCode> character_code(std::uint32_t code) {
    switch (code) {
        case '\r':
        case '\n': return pc::KEYCODE_ENTER;
        case '\t': return pc::KEYCODE_TAB;
        case '\b':
        case DEL: return pc::KEYCODE_BACKSPACE;
        case ESC: return pc::KEYCODE_ESC;
        default: break;
    }
    if (code >= 1 && code <= 26) return pc::ctrl_letter_key(static_cast<char>('a' + code - 1));
    return pc::typed_key(static_cast<char32_t>(code));
}

// What follows an Esc at once: a letter makes Alt with it, the letter's scan code alone.
std::optional<pc::KeyCode> alt_key(TerminalInput after_esc) {
    if (after_esc.function_key || !is_ascii_letter(after_esc.code)) return std::nullopt;
    return pc::alt_letter_key(static_cast<char>(after_esc.code));
}

}  // namespace

std::optional<pc::KeyCode> pc_key(TerminalInput input) {
    return input.function_key ? function_key_code(static_cast<int>(input.code)) : character_code(input.code);
}

bool decode_keys(const NextInput& next, const std::function<void(pc::KeyCode)>& deliver,
                 const TerminalAnswers& answers) {
    bool read_any = false;
    auto report_answer = [&] {
        if (answers.status) answers.status();
    };
    std::optional<TerminalInput> input = next();
    while (input) {
        read_any = true;
        if (input->status_reply) {
            report_answer();
            input = next();
            continue;
        }
        if (!is_character(input, ESC)) {
            if (const auto key = pc_key(*input)) deliver(*key);
            input = next();
            continue;
        }
        const auto after = next();
        if (is_character(after, '[')) {
            if (skip_control_sequence(next)) report_answer();
            input = next();
        } else if (is_character(after, ']')) {
            input = take_command(next, answers);
        } else if (is_character(after, 'O')) {
            if (!next()) deliver(pc::alt_letter_key('O'));  // Esc O and one more: a keypad key
            input = next();
        } else if (const auto alt = after ? alt_key(*after) : std::nullopt) {
            deliver(*alt);
            input = next();
        } else {
            deliver(pc::KEYCODE_ESC);
            input = after;  // itself perhaps an Esc that starts something
        }
    }
    return read_any;
}

}  // namespace terminal
