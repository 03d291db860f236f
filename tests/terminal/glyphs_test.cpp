#include "hosts/terminal/glyphs.h"

#include <gtest/gtest.h>

namespace {

using pc::Font;

bool everything(char32_t) { return true; }
bool ascii_only(char32_t code) { return code < 0x80; }

TEST(TerminalGlyphs, ACellShowsItsByteInTheCodePageOfTheLoadedFont) {
    const terminal::Glyphs glyphs = terminal::make_glyphs(everything);
    EXPECT_EQ(glyphs.of(0x87, Font::game), L'č');
    EXPECT_EQ(glyphs.of(0x87, Font::builtin), L'ç');  // no font file: what the PC itself shows
    EXPECT_EQ(glyphs.of(0x04, Font::game), L'♦');     // control codes are pictures
    EXPECT_EQ(glyphs.of(0x04, Font::builtin), L'♦');
    EXPECT_EQ(glyphs.of(0x00, Font::builtin), L' ');
    EXPECT_EQ(glyphs.of('A', Font::game), L'A');
}

TEST(TerminalGlyphs, ATerminalWithoutTheCharacterGetsTheLetterWithoutItsAccent) {
    const terminal::Glyphs glyphs = terminal::make_glyphs(ascii_only);
    const struct {
        std::uint8_t byte;
        Font font;
        wchar_t shown;
    } cases[] = {
        {0x87, Font::game, L'c'},    {0x9E, Font::game, L'R'},    {0xA8, Font::game, L's'}, {0x96, Font::game, L'u'},
        {0x87, Font::builtin, L'c'}, {0xA8, Font::builtin, L'?'}, {0x04, Font::game, L'*'}, {0xE0, Font::game, L'a'},
        {0xCD, Font::builtin, L'='}, {0xDB, Font::builtin, L'#'}, {'~', Font::game, L'~'},  {0xFF, Font::game, L' '},
    };
    for (const auto& c : cases) EXPECT_EQ(glyphs.of(c.byte, c.font), c.shown) << int{c.byte};
    for (int byte = 0; byte < 256; ++byte) {
        for (Font font : {Font::game, Font::builtin}) {
            const wchar_t shown = glyphs.of(static_cast<std::uint8_t>(byte), font);
            EXPECT_TRUE(shown >= 0x20 && shown < 0x7F) << "byte " << byte << " shows " << int{shown};
        }
    }
}

}  // namespace
