#include "hosts/terminal/glyphs.h"

#include <climits>
#include <cwchar>

#include "pc/codepage.h"

namespace terminal {

namespace {

// Stand-ins for the control codes' pictures (the same in both fonts), ASCII as itself.
constexpr char low_ascii[] =
    " oo*****#o#*****><|!P$-|^v><L-^v"
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~^";
static_assert(sizeof low_ascii == 128 + 1);

// 0x80-0xAF, where the fonts differ: the letters of each code page without their accents.
constexpr char kamenicky_letters_ascii[] =
    "CuedaDTceELIllAAEzZooOuUyOUSLYRt"
    "aiounNUOsrrR%$<>";
constexpr char builtin_letters_ascii[] =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--%%!<>";
static_assert(sizeof kamenicky_letters_ascii == 48 + 1 && sizeof builtin_letters_ascii == 48 + 1);

// 0xB0-0xFF, the same in both: lines, blocks, Greek letters and signs.
constexpr char graphics_ascii[] =
    "###|++++++|+++++"
    "++++-++++++++=+++++++++++++#####"
    "asGpSsutFOOd8fen=+><()/~o..vn2# ";
static_assert(sizeof graphics_ascii == 80 + 1);

bool locale_can_show(char32_t code) {
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    return std::wcrtomb(bytes, static_cast<wchar_t>(code), &state) != static_cast<std::size_t>(-1);
}

char ascii_stand_in(std::uint8_t byte, pc::Font font) {
    if (byte < 0x80) return low_ascii[byte];
    if (byte >= 0xB0) return graphics_ascii[byte - 0xB0];
    return (font == pc::Font::game ? kamenicky_letters_ascii : builtin_letters_ascii)[byte - 0x80];
}

}  // namespace

Glyphs make_glyphs(bool (*can_show)(char32_t)) {
    Glyphs glyphs;
    for (int byte = 0; byte < 256; ++byte) {
        for (pc::Font font : {pc::Font::builtin, pc::Font::game}) {
            const auto b = static_cast<std::uint8_t>(byte);
            const char32_t code = pc::cell_unicode(b, font);
            const wchar_t shown = can_show(code) ? static_cast<wchar_t>(code) : ascii_stand_in(b, font);
            (font == pc::Font::game ? glyphs.game : glyphs.builtin)[byte] = shown;
        }
    }
    return glyphs;
}

Glyphs glyphs_for_locale() { return make_glyphs(locale_can_show); }

}  // namespace terminal
