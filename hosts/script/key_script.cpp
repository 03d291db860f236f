#include "hosts/script/key_script.h"

#include <cctype>
#include <cstdlib>
#include <utility>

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

// The character itself, or its number when it is a control character (C0, DEL or C1).
std::string describe(char32_t code) {
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
        static const char digits[] = "0123456789ABCDEF";
        return std::string("U+00") + digits[code >> 4] + digits[code & 15];
    }
    std::string out;
    pc::append_utf8(out, code);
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

namespace {

// No key's name is longer; a longer one is only kept for its message.
constexpr std::size_t NAME_KEPT_CHARACTERS = MESSAGE_QUOTE_CHARACTERS + 1;

}  // namespace

bool KeyScriptParser::feed(std::string_view bytes) {
    for (const char byte : bytes) {
        if (failed()) return false;
        ++byte_in_line_;
        if (!pc::utf8_pending(decoder_)) character_start_ = byte_in_line_;
        char32_t code = 0;
        switch (pc::decode_utf8_byte(decoder_, static_cast<std::uint8_t>(byte), code)) {
            case pc::Utf8Step::more: break;
            case pc::Utf8Step::invalid:
                script_.error =
                    "invalid UTF-8 at line " + std::to_string(line_) + ", byte " + std::to_string(character_start_);
                script_.keys.clear();
                break;
            case pc::Utf8Step::character: take_character(code); break;
        }
    }
    return !failed();
}

bool KeyScriptParser::finish() {
    if (failed()) return false;
    if (pc::utf8_pending(decoder_)) {
        script_.error = "invalid UTF-8 at line " + std::to_string(line_) + ", byte " + std::to_string(character_start_);
        script_.keys.clear();
    } else if (state_ == State::name) {
        fail("a '<' without its '>' (write <lt> for the key '<')");
    }
    return !failed();
}

KeyScript KeyScriptParser::take_result() { return std::move(script_); }

void KeyScriptParser::fail(const std::string& what) {
    script_.error = "line " + std::to_string(line_) + ": " + what;
    script_.keys.clear();
}

void KeyScriptParser::end_name() {
    const auto key = name_characters_ < NAME_KEPT_CHARACTERS ? named_key(name_) : std::nullopt;
    if (!key) return fail("unknown key name <" + quote_for_message(name_) + ">");
    script_.keys.push_back(*key);
    name_.clear();
    name_characters_ = 0;
    state_ = State::keys;
}

void KeyScriptParser::take_character(char32_t code) {
    if (code == '\n') {
        if (state_ == State::name) return fail("a '<' without its '>' (write <lt> for the key '<')");
        state_ = State::keys;
        ++line_;
        byte_in_line_ = 0;
        return;
    }
    switch (state_) {
        case State::comment: return;
        case State::name:
            if (code == '>') return end_name();
            if (name_characters_ < NAME_KEPT_CHARACTERS) pc::append_utf8(name_, code);
            ++name_characters_;
            return;
        case State::keys: break;
    }
    if (code == ' ' || code == '\t' || code == '\r') return;
    if (code == '#') {
        state_ = State::comment;
    } else if (code == '<') {
        state_ = State::name;
    } else if (code < 0x80 && code >= 0x20 && code != 0x7F) {
        script_.keys.push_back(pc::ascii_key(static_cast<char>(code)));
    } else {
        const int kamenicky = code >= 0x80 ? pc::kamenicky_from_unicode(code) : -1;
        if (kamenicky < 0) return fail("no key types the character " + describe(code));
        script_.keys.push_back(pc::character_key(static_cast<std::uint8_t>(kamenicky)));
    }
}

KeyScript parse_key_script(std::string_view text) {
    KeyScriptParser parser;
    if (parser.feed(text)) parser.finish();
    return parser.take_result();
}

}  // namespace script
