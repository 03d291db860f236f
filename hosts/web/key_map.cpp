#include "hosts/web/key_map.h"

#include "pc/codepage.h"
#include "pc/key_codes.h"

namespace web {

namespace {

struct NamedKey {
    std::string_view name;
    pc::KeyCode code;
};

constexpr NamedKey named_keys[] = {
    {"ArrowUp", pc::KEYCODE_UP},          {"ArrowDown", pc::KEYCODE_DOWN}, {"ArrowLeft", pc::KEYCODE_LEFT},
    {"ArrowRight", pc::KEYCODE_RIGHT},    {"Escape", pc::KEYCODE_ESC},     {"Enter", pc::KEYCODE_ENTER},
    {"Backspace", pc::KEYCODE_BACKSPACE}, {"Tab", pc::KEYCODE_TAB},
};

std::optional<pc::KeyCode> function_key(std::string_view key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return std::nullopt;
    int number = 0;
    for (const char digit : key.substr(1)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    if (number < 1 || number > 10 || key[1] == '0') return std::nullopt;
    return pc::function_key(number);
}

// "KeyA" to "KeyZ": the letter of that place on a US keyboard.
std::optional<char> letter_place(std::string_view code) {
    if (code.size() != 4 || code.substr(0, 3) != "Key" || code[3] < 'A' || code[3] > 'Z') return std::nullopt;
    return static_cast<char>(code[3] - 'A' + 'a');
}

std::optional<pc::KeyCode> typed_character(std::string_view key) {
    std::size_t at = 0;
    const char32_t character = pc::next_utf8(key, at);
    if (at != key.size()) return std::nullopt;  // a name ("Shift", "Dead"), not one character
    return pc::typed_key(character);
}

}  // namespace

std::optional<pc::KeyCode> browser_key(std::string_view key, std::string_view code, Modifiers modifiers) {
    for (const NamedKey& named : named_keys)
        if (key == named.name) return named.code;
    if (const auto function = function_key(key)) return function;
    if (modifiers.alt_graph) return typed_character(key);
    if (modifiers.ctrl) return std::nullopt;
    if (modifiers.alt) {
        const auto letter = letter_place(code);
        if (!letter) return std::nullopt;
        return pc::alt_letter_key(*letter);
    }
    if (key.empty()) return std::nullopt;
    return typed_character(key);
}

}  // namespace web
