#include "hosts/script/key_script.h"

#include <cctype>
#include <cstdlib>

#include "pc/codepage.h"
#include "pc/key_codes.h"

namespace script {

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

std::string describe(char32_t code) {
    std::string out;
    pc::append_utf8(out, code);
    if (code < 0x20 || code == 0x7F) {
        static const char digits[] = "0123456789ABCDEF";
        out = std::string("U+00") + digits[code >> 4] + digits[code & 15];
    }
    return out;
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

KeyScript parse_key_script(const std::string& text) {
    KeyScript script;
    int line = 1;
    std::size_t at = 0;
    auto fail = [&](const std::string& what) {
        script.error = "line " + std::to_string(line) + ": " + what;
        script.keys.clear();
        return script;
    };
    while (at < text.size()) {
        const char byte = text[at];
        if (byte == '\n') {
            ++line;
            ++at;
        } else if (byte == ' ' || byte == '\t' || byte == '\r') {
            ++at;
        } else if (byte == '#') {
            while (at < text.size() && text[at] != '\n') ++at;
        } else if (byte == '<') {
            const std::size_t close = text.find('>', at + 1);
            const std::size_t end_of_line = text.find('\n', at + 1);
            if (close == std::string::npos || close > end_of_line)
                return fail("a '<' without its '>' (write <lt> for the key '<')");
            const std::string name = text.substr(at + 1, close - at - 1);
            const auto key = named_key(name);
            if (!key) return fail("unknown key name <" + name + ">");
            script.keys.push_back(*key);
            at = close + 1;
        } else {
            const char32_t code = pc::next_utf8(text, at);
            if (code < 0x80 && code >= 0x20 && code != 0x7F) {
                script.keys.push_back(pc::ascii_key(static_cast<char>(code)));
                continue;
            }
            const int kamenicky = code >= 0x80 ? pc::kamenicky_from_unicode(code) : -1;
            if (kamenicky < 0) return fail("no key types the character " + describe(code));
            script.keys.push_back(pc::character_key(static_cast<std::uint8_t>(kamenicky)));
        }
    }
    return script;
}

}  // namespace script
