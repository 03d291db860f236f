#include "hosts/record/key_names.h"

#include <cctype>
#include <cstdlib>

#include "pc/codepage.h"
#include "pc/key_codes.h"

namespace record {

namespace {

struct NamedKey {
    const char* name;
    pc::KeyCode code;
};
constexpr NamedKey fixed_names[] = {
    {"Space", pc::KEYCODE_SPACE},
    {"Enter", pc::KEYCODE_ENTER},
    {"Esc", pc::KEYCODE_ESC},
    {"Tab", pc::KEYCODE_TAB},
    {"Backspace", pc::KEYCODE_BACKSPACE},
    {"Up", pc::KEYCODE_UP},
    {"Down", pc::KEYCODE_DOWN},
    {"Left", pc::KEYCODE_LEFT},
    {"Right", pc::KEYCODE_RIGHT},
    {"lt", 0x333C},
    {"#", 0x0423},
};

bool is_letter(const std::string& text) {
    return text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]));
}

std::string hex_name(pc::KeyCode key) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "<0x";
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(key >> shift) & 15];
    return out + ">";
}

}  // namespace

std::optional<pc::KeyCode> named_key(const std::string& name) {
    for (const NamedKey& key : fixed_names)
        if (name == key.name) return key.code;
    if (name.size() >= 2 && name[0] == 'F') {
        const std::string number = name.substr(1);
        if (number.find_first_not_of("0123456789") == std::string::npos && number.size() <= 2) {
            const int n = std::atoi(number.c_str());
            if (n >= 1 && n <= 10 && number[0] != '0') return pc::function_key(n);
        }
    }
    if (name.rfind("Alt-", 0) == 0 && is_letter(name.substr(4))) return pc::alt_letter_key(name[4]);
    if (name.rfind("Ctrl-", 0) == 0 && is_letter(name.substr(5))) return pc::ctrl_letter_key(name[5]);
    if (name.size() == 6 && name.rfind("0x", 0) == 0 &&
        name.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos)
        return static_cast<pc::KeyCode>(std::strtoul(name.c_str() + 2, nullptr, 16));
    return std::nullopt;
}

std::string key_text(pc::KeyCode key) {
    for (const NamedKey& named : fixed_names)
        if (key == named.code) return std::string("<") + named.name + ">";
    for (int n = 1; n <= 10; ++n)
        if (key == pc::function_key(n)) return "<F" + std::to_string(n) + ">";
    // Upper case first: Alt and Ctrl give the same code for either case.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (key == pc::alt_letter_key(letter)) return std::string("<Alt-") + letter + ">";
        if (key == pc::ctrl_letter_key(letter)) return std::string("<Ctrl-") + letter + ">";
    }
    const auto character = static_cast<char>(key & 0xFF);
    if (character > 0x20 && character < 0x7F && key == pc::ascii_key(character)) return std::string(1, character);
    const auto byte = static_cast<std::uint8_t>(key & 0xFF);
    const char32_t typed = pc::kamenicky_unicode[byte];
    if (byte >= 0x80 && key == pc::character_key(byte) && typed >= 0x80 && pc::kamenicky_from_unicode(typed) == byte) {
        std::string out;
        pc::append_utf8(out, typed);
        return out;
    }
    return hex_name(key);
}

}  // namespace record
