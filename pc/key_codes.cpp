#include "pc/key_codes.h"

#include <cctype>
#include <cstring>

#include "pc/codepage.h"

namespace pc {

namespace {

// Scan codes of the keys of the US layout, row by row; the shifted character shares its key.
struct KeyRow {
    const char* plain;
    const char* shifted;
    std::uint8_t first_scan;
};
constexpr KeyRow key_rows[] = {
    {"1234567890-=", "!@#$%^&*()_+", 0x02},
    {"qwertyuiop[]", "QWERTYUIOP{}", 0x10},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B},
};

}  // namespace

std::uint8_t ascii_scan_code(char character) {
    if (character == ' ') return 0x39;
    for (const KeyRow& row : key_rows) {
        for (const char* keys : {row.plain, row.shifted}) {
            const char* found = std::strchr(keys, character);
            if (character != 0 && found != nullptr) return static_cast<std::uint8_t>(row.first_scan + (found - keys));
        }
    }
    return 0;
}

KeyCode ascii_key(char character) {
    return static_cast<KeyCode>(ascii_scan_code(character) << 8 | static_cast<unsigned char>(character));
}

KeyCode function_key(int number) { return static_cast<KeyCode>((0x3A + number) << 8); }

KeyCode alt_letter_key(char letter) {
    return static_cast<KeyCode>(ascii_scan_code(static_cast<char>(std::tolower(letter))) << 8);
}

KeyCode ctrl_letter_key(char letter) {
    const int upper = std::toupper(static_cast<unsigned char>(letter));
    return static_cast<KeyCode>(alt_letter_key(letter) | (upper - 'A' + 1));
}

KeyCode character_key(std::uint8_t kamenicky_code) { return kamenicky_code; }

std::optional<KeyCode> typed_key(char32_t character) {
    if (character >= 0x20 && character < 0x7F) return ascii_key(static_cast<char>(character));
    if (character < 0x80) return std::nullopt;
    const int byte = kamenicky_from_unicode(character);
    if (byte < 0) return std::nullopt;
    return character_key(static_cast<std::uint8_t>(byte));
}

}  // namespace pc
